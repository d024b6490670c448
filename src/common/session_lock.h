// One planner session per data folder. A session holds an advisory lock
// (flock) on the data folder itself; the lock's descriptor stays open across
// the exec by which one program of the family starts the next, and its
// number travels in KOVEX_SESSION_LOCK, so control and the lock pass on
// together. The system drops the lock when the last program of the session
// ends, however it ends, so a killed session never leaves the folder locked.
// Taking the lock writes nothing, so it works in a read-only folder too.
#pragma once

#include <string>

namespace kovex {

inline constexpr const char* kSessionLockVariable = "KOVEX_SESSION_LOCK";

class SessionLock {
 public:
  enum class Status {
    kTaken,      // a new session starts here
    kInherited,  // the lock came with control from the program before
    kInUse,      // another session holds the folder
    kNotLocked,  // the folder could not be opened or locked (reason in error())
  };
  enum class PassOn { kNo, kToStartedPrograms };

  // Takes the lock on folder `dir`, or keeps the one this process inherited
  // for it. With kToStartedPrograms the lock passes on to the programs this
  // process starts by exec (the planner's chaining); with kNo it ends with
  // this process (an import that starts nothing).
  static SessionLock Acquire(const std::string& dir, PassOn pass_on);

  SessionLock(SessionLock&& other) noexcept;
  SessionLock& operator=(SessionLock&&) = delete;
  SessionLock(const SessionLock&) = delete;
  ~SessionLock();  // releases a lock taken with kNo

  Status status() const { return status_; }
  bool held() const { return status_ == Status::kTaken || status_ == Status::kInherited; }
  // The open descriptor of the locked folder while the lock is held, else -1.
  int folder_descriptor() const { return held() ? fd_ : -1; }
  const std::string& error() const { return error_; }

 private:
  SessionLock(Status s, int fd, bool release, std::string error)
      : status_(s), fd_(fd), release_(release), error_(std::move(error)) {}
  Status status_;
  int fd_;
  bool release_;
  std::string error_;
};

// What a second session says on standard error, for the folder `dir`.
std::string InUseMessage(const std::string& dir);

}  // namespace kovex
