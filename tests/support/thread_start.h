// thread_start.h -- googletest's helper thread is started, and seen running,
// before the first test (see thread_start.cpp for why).
#pragma once

// Starts googletest's watcher thread for the calling thread if it has none yet
// and waits (at most about ten seconds) until every thread that created has
// started running. True when nothing is left starting.
bool test_thread_start_settle();

// How many threads of this program have started since it began.
long test_threads_attached();
