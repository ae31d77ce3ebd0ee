// Kestrova's own reasons for a failure or a refusal, as std::error_code values: each enum of
// reasons is an error category of its own. An enum joins by declaring, beside itself,
//   const char* ReasonCategoryName(Enum);       // the category's name
//   std::string ReasonMessage(Enum reason);     // a line of English, for logs
// and marking itself with std::is_error_code_enum. The user's words come from window/.
#pragma once

#include <string>
#include <system_error>
#include <type_traits>

namespace kestrova {

template <typename Reason>
const std::error_category& ReasonCategory() {
  class Category final : public std::error_category {
   public:
    const char* name() const noexcept override { return ReasonCategoryName(Reason{}); }
    std::string message(int value) const override {
      return ReasonMessage(static_cast<Reason>(value));
    }
  };
  static const Category category;
  return category;
}

template <typename Reason>
  requires std::is_error_code_enum_v<Reason> && std::is_enum_v<Reason>
std::error_code make_error_code(Reason reason) {
  return {static_cast<int>(reason), ReasonCategory<Reason>()};
}

}  // namespace kestrova
