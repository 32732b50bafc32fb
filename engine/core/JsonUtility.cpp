#include "engine/core/JsonUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

std::string JsonUtility::Dump(const Json& json) {
    // Bad UTF-8 in a string is replaced rather than thrown: a record must always be writable.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Builds the document as nlohmann's own parse does (a key met twice keeps its first place and its last value), but
// finds an object's keys through a hash index: the ordered object's own insert scans every key before it, which
// makes a parse quadratic in the number of keys of one object (a preferences file with a hundred thousand keys).
// It also bounds the nesting as it opens each array and object, in the same single pass over the text.
class OrderedBuilder {
public:
    using Json = JsonUtility::Json;

    Json Take() { return std::move(_root); }

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Put(Json(value)); }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*size*/) {
        Deeper();
        _open.push_back({Json::object(), {}, 0});
        return true;
    }
    bool key(Json::string_t& name) {
        Open& open = _open.back();
        auto& members = Members(open.value);
        if (members.size() < IndexedFrom) {
            // A record's few fields are compared directly: an index for each would cost more than it finds.
            const auto found = std::find_if(members.begin(), members.end(),
                                            [&name](const auto& member) { return member.first == name; });
            open.member = static_cast<std::size_t>(found - members.begin());
            if (found == members.end()) members.emplace_back(std::move(name), nullptr);
            return true;
        }
        if (open.keys.empty())
            for (std::size_t i = 0; i < members.size(); ++i) open.keys.emplace(members[i].first, i);
        const auto [found, added] = open.keys.try_emplace(name, members.size());
        if (added) members.emplace_back(std::move(name), nullptr);
        open.member = found->second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) {
        Deeper();
        _open.push_back({Json::array(), {}, 0});
        return true;
    }
    bool end_array() { return Close(); }

    // Thrown as the plain parse throws it, so callers see the same errors.
    template <typename Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    static constexpr std::size_t IndexedFrom = 16;

    struct Open {
        Json value;
        std::unordered_map<std::string, std::size_t> keys;  // a large object's member index by key
        std::size_t member;                                 // where the value after the last key goes
    };

    // The object's members as the vector they are, so that a new key is appended without the linear search.
    static std::vector<std::pair<const std::string, Json>>& Members(Json& object) {
        return object.get_ref<Json::object_t&>();
    }

    void Deeper() const {
        if (_open.size() >= static_cast<std::size_t>(JsonUtility::MaxDepth))
            throw std::runtime_error("JSON text nested deeper than " + std::to_string(JsonUtility::MaxDepth) +
                                     " levels");
    }

    bool Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (Open& open = _open.back(); open.value.is_array()) {
            open.value.get_ref<Json::array_t&>().push_back(std::move(value));
        } else {
            Members(open.value)[open.member].second = std::move(value);
        }
        return true;
    }
    bool Close() {
        Json value = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(value));
    }

    Json _root;
    std::vector<Open> _open;
};

}  // namespace

// The depth is bounded by our own builder, not by nlohmann's callback parser, which costs time quadratic in the
// length of an array.
JsonUtility::Json JsonUtility::Parse(std::string_view text) {
    OrderedBuilder builder;
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

JsonUtility::Json JsonUtility::ParseObject(std::string_view text) {
    Json json = Parse(text);
    if (!json.is_object()) throw std::runtime_error("JSON text is not an object");
    return json;
}

void JsonUtility::RequireNumber(const Json& in) {
    if (!in.is_number()) throw std::runtime_error("JSON value is not a number: " + Dump(in));
}

double JsonUtility::FloatAsDouble(float value) {
    // Infinity and NaN have no JSON number form: they are dumped as null, which RequireNumber
    // refuses on reading back.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Goes through the shortest decimal text, since a plain cast would turn 0.1f into
    // 0.10000000149011612. The buffer is ample for a float's shortest form.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace Engine
