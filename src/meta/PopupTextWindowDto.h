#pragma once

#include <functional>
#include <string>

namespace Core::Windows::Dto {

// What the confirmation dialog is opened with: the question by its localisation key and who hears the answer (true
// for OK, false for cancel).
struct PopupTextWindowDto {
    std::string DescriptionKey;
    std::function<void(bool)> OnAction;
};

}  // namespace Core::Windows::Dto
