// The two ways Messenger keeps an account's Winks on a computer.
#pragma once

namespace kestrova {

enum class MessengerStore {
  // MSN Messenger 7.0 and 7.5: <AppData>\Microsoft\MSN Messenger\<account number>\Winks3\,
  // a Wink a "*.dat" file.
  kMsn7,
  // Windows Live Messenger 8.1 to 2011:
  // <Local AppData>\Microsoft\Messenger\<sign-in name>\ObjectStore\Winks3\, a Wink three
  // files of one base name: ".dt2", ".id2" and ".png".
  kWindowsLive,
};

}  // namespace kestrova
