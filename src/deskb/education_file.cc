// Field layout of KVX5.DAT.
#include "deskb/education_file.h"

#include <deque>
#include <string>

#include "common/data_store.h"
#include "common/real_math.h"
#include "common/text.h"

namespace kovex {

namespace {

constexpr size_t kNumberWidth = 10;
constexpr size_t kStudentBytes = 62;

size_t StudentAt(int s) { return kNumberWidth + kStudentBytes * static_cast<size_t>(s); }

// G(2) to G(6) of one student, in field order.
template <class S>
auto Figures(S& s) {
  return std::array{&s.current_age, &s.college_age, &s.years_of_college, &s.yearly_cost, &s.saved};
}

float Finite(float v) { return StoreReal(D(v)); }

}  // namespace

const FileDescription& EducationFileDescription() {
  static const FileDescription d = [] {
    FileDescription f{kEducationFile, kEducationLength, {}};
    f.fields.push_back({0, kNumberWidth, FieldKind::kReal, "G(0)", "education cost inflation", "percent"});
    static const char* const kCodes[] = {"G(2)", "G(3)", "G(4)", "G(5)", "G(6)"};
    static const char* const kWhat[] = {"current age", "age when college starts", "years of college remaining",
                                        "yearly cost today", "amount already saved"};
    static const char* const kUnits[] = {"years", "years", "years", "dollars", "dollars"};
    // The names live as long as the description (a deque keeps each one in
    // place as more are added).
    static std::deque<std::string> names;
    for (int s = 0; s < kStudents; ++s) {
      const std::string student = "student " + std::to_string(s + 1) + " ";
      size_t at = StudentAt(s);
      names.push_back(student + "name");
      f.fields.push_back({at, kNameBytes, FieldKind::kText, "G(1)", names.back(), "text"});
      at += kNameBytes;
      for (int i = 0; i < 5; ++i) {
        names.push_back(student + kWhat[i]);
        f.fields.push_back({at, kNumberWidth, FieldKind::kReal, kCodes[i], names.back(), kUnits[i]});
        at += kNumberWidth;
      }
    }
    return f;
  }();
  return d;
}

Record EncodeEducation(const EducationPlan& plan) {
  Record rec(kEducationLength, ' ');
  PutReal(rec, 0, kNumberWidth, plan.cost_inflation);
  for (int s = 0; s < kStudents; ++s) {
    const Student& st = plan.students[s];
    size_t at = StudentAt(s);
    PutText(rec, at, kNameBytes, PrintableText(st.name, kNameBytes));
    at += kNameBytes;
    for (const float* f : Figures(st)) {
      PutReal(rec, at, kNumberWidth, *f);
      at += kNumberWidth;
    }
  }
  return rec;
}

EducationPlan DecodeEducation(const Record& rec) {
  EducationPlan plan;
  plan.cost_inflation = Finite(GetReal(rec, 0));
  for (int s = 0; s < kStudents; ++s) {
    Student& st = plan.students[s];
    size_t at = StudentAt(s);
    st.name = PrintableText(GetText(rec, at, kNameBytes), kNameBytes);
    at += kNameBytes;
    for (float* f : Figures(st)) {
      *f = Finite(GetReal(rec, at));
      at += kNumberWidth;
    }
  }
  return plan;
}

EducationPlan ReadEducation(DataStore& store) {
  return DecodeEducation(store.Read(kEducationFile, kEducationLength));
}

}  // namespace kovex
