// Message boxes for tests.
#include "testing/scripted_boxes.h"

#include <utility>

namespace kestrova::testing {

bool AsksYesNo(int style) {
  constexpr int kButtonsMask = 0xF;
  return (style & kButtonsMask) == kMbYesNo;
}

int AnswerNo(std::string_view, int style) { return AsksYesNo(style) ? kIdNo : kIdOk; }

int ScriptedBoxes::ShowMessage(std::string_view text, int style) {
  shown.push_back({std::string(text), style});
  if (while_up) std::exchange(while_up, nullptr)();
  if (!answers.empty()) {
    const int scripted = answers.front();
    answers.pop_front();
    return scripted;
  }
  if (answer) return answer(text, style);
  return AsksYesNo(style) ? kIdYes : kIdOk;
}

}  // namespace kestrova::testing
