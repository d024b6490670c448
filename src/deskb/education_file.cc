// Field layout of KVX5.DAT.
#include "deskb/education_file.h"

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

EducationPlan ReadEducation(const DataStore& store) {
  return DecodeEducation(store.Read(kEducationFile, kEducationLength));
}

}  // namespace kovex
