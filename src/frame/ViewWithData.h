#pragma once

#include <string>

#include "engine/core/JsonUtility.h"
#include "src/frame/View.h"

namespace Views {

// A pooled view that carries a record its user fills in (a tutorial arrow's placement); the record travels as the
// engine's JSON text.
template <typename TAdditionalData>
class ViewWithData : public View {
public:
    TAdditionalData additionalData{};

    std::string SerializeAdditionalData() override { return Engine::JsonUtility::ToJson(additionalData); }
    // Empty text keeps the record as it is (a fresh view keeps its template's value).
    void ParseAdditionalData(const std::string& json) override {
        if (!json.empty()) additionalData = Engine::JsonUtility::FromJson<TAdditionalData>(json);
    }
};

}  // namespace Views
