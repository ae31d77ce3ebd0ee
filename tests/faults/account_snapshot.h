// The fault tests' view of an account fixture: its whole tree before and after a run.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "testing/account_fixture.h"
#include "tests/faults/tree_snapshot.h"

namespace kestrova::faults {

using testing::AccountFixture;
using testing::AnswerNo;
using testing::ScriptedBoxes;
using testing::ShownBox;

// Every entry of the fixture's folder.
inline TreeSnapshot Snapshot(const AccountFixture& account) {
  return SnapshotTree(account.folder.path());
}

// The snapshot keys of these Winks3 entries, for DiffExceptRemoved.
inline std::set<std::string> InWinks(const AccountFixture& account,
                                     const std::vector<std::string>& names) {
  std::set<std::string> paths;
  for (const std::string& name : names) paths.insert(account.winks() + name);
  return paths;
}

}  // namespace kestrova::faults
