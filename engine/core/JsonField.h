#pragma once

#include <tuple>

namespace Engine {

// One saved field of a plain record: its key in the file and the member it lives in.
template <typename Record, typename Member>
struct JsonField {
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr JsonField<Record, Member> Field(const char* name, Member Record::*member) {
    return {name, member};
}

// A record declares its saved fields, in file order, with
//     static constexpr auto JsonFields() { return std::tuple{Engine::Field("Amount", &GemSaveData::Amount)}; }
// Private fields may be listed too, since the function lives inside the class.
template <typename T>
concept JsonRecord = requires {
    T::JsonFields();
};

}  // namespace Engine
