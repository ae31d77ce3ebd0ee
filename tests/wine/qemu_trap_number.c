/* Preloaded into i386 Wine running under qemu-i386 user emulation: gives the fault handlers
 * the trap number that a real kernel puts in the signal frame.
 *
 * qemu leaves the trap number of the i386 signal frame at -1, and Wine tells faults apart by
 * it: every access violation would be taken for an illegal instruction, and the first one (a
 * normal event inside Wine) kills the program. This wraps sigaction() so that the handlers of
 * the fault signals run behind a small one that fills the number in from the signal and its
 * code, as the kernel would have.
 *
 * Built with the host's compiler for i386 with no C library headers (so no 32-bit development
 * files are needed), against the emulated system's libc.so.6; scripts/setup-wine32.sh. */

typedef unsigned int u32;

enum {
  kSigIll = 4, kSigTrap = 5, kSigBus = 7, kSigFpe = 8, kSigSegv = 11, kSignals = 65,
  kSaSigInfo = 4,
  /* si_code values */
  kSegvMapErr = 1, kSegvAccErr = 2, kFpeIntDiv = 1, kFpeIntOvf = 2, kTrapTrace = 2,
  /* x86 trap numbers */
  kTrapDivide = 0, kTrapSingleStep = 1, kTrapBreakpoint = 3, kTrapOverflow = 4,
  kTrapInvalidOpcode = 6, kTrapGeneralProtection = 13, kTrapPageFault = 14,
  kTrapFpuError = 16, kTrapAlignment = 17,
};

/* The i386 layouts of glibc's struct sigaction and of the start of siginfo_t and ucontext_t. */
typedef void (*Handler)(int, void*, void*);
struct SigAction {
  Handler handler;
  u32 mask[32];
  int flags;
  void (*restorer)(void);
};
struct SigInfo {
  int signo;
  int error;
  int code;
};
struct UContext {
  u32 flags;
  void* link;
  u32 stack[3];
  u32 gregs[19];
};
enum { kRegTrapNo = 12 };

#define RTLD_NEXT ((void*)-1)
void* dlsym(void* handle, const char* name);

static Handler handlers[kSignals];

static u32 TrapNumber(int signal, int code) {
  switch (signal) {
    case kSigSegv:
      return code == kSegvMapErr || code == kSegvAccErr ? kTrapPageFault : kTrapGeneralProtection;
    case kSigBus:
      return kTrapAlignment;
    case kSigIll:
      return kTrapInvalidOpcode;
    case kSigFpe:
      return code == kFpeIntDiv ? kTrapDivide : code == kFpeIntOvf ? kTrapOverflow : kTrapFpuError;
    default:
      return code == kTrapTrace ? kTrapSingleStep : kTrapBreakpoint;
  }
}

static void FillTrapNumber(int signal, void* info, void* context) {
  const struct SigInfo* details = info;
  ((struct UContext*)context)->gregs[kRegTrapNo] = TrapNumber(signal, details->code);
  handlers[signal](signal, info, context);
}

static int IsFaultSignal(int signal) {
  return signal == kSigSegv || signal == kSigBus || signal == kSigIll || signal == kSigFpe ||
         signal == kSigTrap;
}

int sigaction(int signal, const struct SigAction* action, struct SigAction* old) {
  typedef int (*SigActionFunction)(int, const struct SigAction*, struct SigAction*);
  static SigActionFunction real;
  if (!real) real = (SigActionFunction)dlsym(RTLD_NEXT, "sigaction");
  if (!IsFaultSignal(signal)) return real(signal, action, old);

  const Handler previous = handlers[signal];
  struct SigAction wrapped;
  if (action && (action->flags & kSaSigInfo)) {
    handlers[signal] = action->handler;
    wrapped = *action;
    wrapped.handler = FillTrapNumber;
    action = &wrapped;
  }
  const int result = real(signal, action, old);
  if (result != 0 && action == &wrapped) handlers[signal] = previous;
  if (result == 0 && old && old->handler == FillTrapNumber) old->handler = previous;
  return result;
}
