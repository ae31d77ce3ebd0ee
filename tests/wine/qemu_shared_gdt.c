/* A fault caught on the main thread, with and without a second thread beside it: what tells
   qemu-i386's user emulation apart from a real processor (docs/windows.md, "The 32-bit release
   and a screen reader under qemu").
       qemu_shared_gdt32.exe         no other thread: ends with 0
       qemu_shared_gdt32.exe thread  a second thread sleeps beside the main one
   On Windows, and under Wine on a real processor, both print "caught" and end with 0. Under
   i386 Wine in qemu-i386 the second dies: qemu keeps one GDT for all the guest's threads, so the
   fault reaches Wine's handler with the segment of the last thread set up, and the handler
   reads another thread's TEB ("Unhandled page fault", or qemu's own SIGSEGV). */
#include <windows.h>

#include <stdio.h>
#include <string.h>

static DWORD WINAPI Sleeper(void* unused) {
  (void)unused;
  Sleep(INFINITE);
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "thread") == 0) {
    if (!CreateThread(NULL, 0, Sleeper, NULL, 0, NULL)) return 3;
    Sleep(200);  /* until it sleeps */
  }
  /* Address 1 is never readable: IsBadReadPtr takes the access violation and catches it. */
  if (!IsBadReadPtr((void*)1, 1)) return 2;
  printf("caught\n");
  fflush(stdout);
  return 0;
}
