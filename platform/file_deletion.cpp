// Why the pattern delete leaves a file on purpose, in English for logs.
#include "platform/file_deletion.h"

#include <string>

namespace kestrova {
namespace {

class DeletionRefusalCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "kestrova.deletion"; }
  std::string message(int) const override {
    return "a symbolic link, which Wine would delete the target of";
  }
};

}  // namespace

const std::error_category& DeletionRefusalCategory() {
  static const DeletionRefusalCategoryImpl category;
  return category;
}

std::error_code make_error_code(DeletionRefusal refusal) {
  return {static_cast<int>(refusal), DeletionRefusalCategory()};
}

}  // namespace kestrova
