// The planner's clock.
#include "common/clock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kovex {

PlannerTime PlannerNow() {
  if (const char* e = std::getenv("SOURCE_DATE_EPOCH"); e && *e) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good value.
    errno = 0;
    long long v = std::strtoll(e, &end, 10);
    // A value with trailing text, out of range or negative is passed over, and the system clock is
    // used as if the variable were unset.
    if (errno == 0 && *end == '\0' && v >= 0) return {static_cast<std::time_t>(v), true};
  }
  return {std::time(nullptr), false};
}

std::string DateTimeText(const PlannerTime& t) {
  std::tm tm{};
  if (t.fixed)
    gmtime_r(&t.seconds, &tm);
  else
    localtime_r(&t.seconds, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

std::optional<std::time_t> ParseDateTime(const std::string& text, bool utc) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The date alone, with the hour and minute, or with the seconds too.
  auto whole = [&](const char* format, int fields) {
    // %n stores the characters read so far, is not counted in the result, and is reached only if
    // all before it matched. "2026-12-21 06:07" fills the three date fields with used at 10, but
    // its length is 16, so the next format is tried.
    int used = -1;
    h = mi = s = 0;
    const int got = fields == 3   ? std::sscanf(text.c_str(), format, &y, &mo, &d, &used)
                    : fields == 5 ? std::sscanf(text.c_str(), format, &y, &mo, &d, &h, &mi, &used)
                                  : std::sscanf(text.c_str(), format, &y, &mo, &d, &h, &mi, &s, &used);
    return got == fields && used == static_cast<int>(text.size());
  };
  if (!whole("%4d-%2d-%2d%n", 3) && !whole("%4d-%2d-%2d %2d:%2d%n", 5) && !whole("%4d-%2d-%2d %2d:%2d:%2d%n", 6))
    return std::nullopt;
  std::tm tm{};
  // A second of 60 is let through for leap seconds.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value makes mktime work out for itself whether daylight saving time applies on that
  // date.
  tm.tm_isdst = -1;
  std::time_t t = utc ? timegm(&tm) : mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return t;
}

}  // namespace kovex
