// A press run as the user nobody, in a child process, with the boxes it showed sent back.
#include "tests/faults/press_as_nobody.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace kestrova::faults {

std::vector<ShownBox> PressAsNobody(AccountFixture& account) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    account.Press();
    for (const ShownBox& box : account.boxes.shown) {
      const std::string record = std::to_string(box.style) + ' ' + box.text + '\0';
      if (write(channel[1], record.data(), record.size()) < 0) _exit(3);
    }
    _exit(0);  // no exit handlers: the test folders belong to the parent
  }
  close(channel[1]);
  std::string records;
  char buffer[4096];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
    records.append(buffer, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  std::vector<ShownBox> shown;
  for (std::size_t start = 0, end; (end = records.find('\0', start)) != std::string::npos;
       start = end + 1) {
    const std::string record = records.substr(start, end - start);
    const std::size_t space = record.find(' ');
    shown.push_back({record.substr(space + 1), std::stoi(record.substr(0, space))});
  }
  return shown;
}

std::vector<ShownBox> PressBoundByModes(AccountFixture& account) {
  if (geteuid() == 0) return PressAsNobody(account);
  account.Press();
  return account.boxes.shown;
}

}  // namespace kestrova::faults
