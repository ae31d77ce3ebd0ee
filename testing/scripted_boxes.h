// Message boxes for tests: each box is recorded, and a script or a rule answers it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace kestrova::testing {

struct ShownBox {
  std::string text;
  int style;
};

// True for a box that asks Yes or No; false for one with OK alone.
bool AsksYesNo(int style);

// Answers every Yes/No box with No, and OK otherwise.
int AnswerNo(std::string_view text, int style);

// Records every box in `shown`, runs `while_up` once (as if it happened while that box was on
// the screen), then answers from `answers` while any are left, else by `answer`, else Yes to
// a Yes/No box and OK to any other.
class ScriptedBoxes : public MessageBoxes {
 public:
  int ShowMessage(std::string_view text, int style) override;

  std::vector<ShownBox> shown;
  std::deque<int> answers;
  std::function<int(std::string_view text, int style)> answer;
  std::function<void()> while_up;
};

}  // namespace kestrova::testing
