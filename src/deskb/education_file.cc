// Field layout of KVX5.DAT.
#include "deskb/education_file.h"

#include <deque>
#include <string>

#include "common/data_store.h"
#include "common/figure_rows.h"
#include "common/real_math.h"
#include "common/text.h"

namespace kovex {

namespace {

constexpr size_t kNumberWidth = 10;
constexpr size_t kStudentBytes = 62;

constexpr FieldDescription kCostInflation{0, kNumberWidth, FieldKind::kReal, "G(0)", "education cost inflation",
                                          "percent"};
// Each student's fields after the name G(1), in byte order.
constexpr FigureRow<Student> kStudentRows[] = {
    {&Student::current_age, "G(2)", "current age", "years"},
    {&Student::college_age, "G(3)", "age when college starts", "years"},
    {&Student::years_of_college, "G(4)", "years of college remaining", "years"},
    {&Student::yearly_cost, "G(5)", "yearly cost today"},
    {&Student::saved, "G(6)", "amount already saved"},
};

size_t StudentAt(int s) { return kCostInflation.width + kStudentBytes * static_cast<size_t>(s); }

// Student s's (from 0) name field, and the field of row i of kStudentRows,
// named here by the field's own words; the description gives them their
// student's number.
FieldDescription NameField(int s) { return {StudentAt(s), kNameBytes, FieldKind::kText, "G(1)", "name", "text"}; }
FieldDescription FigureField(int s, size_t i) {
  const FigureRow<Student>& row = kStudentRows[i];
  return {StudentAt(s) + kNameBytes + kNumberWidth * i, kNumberWidth, FieldKind::kReal, row.code, row.name, row.unit};
}

float Finite(float v) { return StoreReal(D(v)); }

}  // namespace

const FileDescription& EducationFileDescription() {
  static const FileDescription d = [] {
    FileDescription f{kEducationFile, kEducationLength, {kCostInflation}};
    // The names live as long as the description (a deque keeps each one in
    // place as more are added).
    static std::deque<std::string> names;
    auto add = [&f](int s, FieldDescription field) {
      names.push_back("student " + std::to_string(s + 1) + " " + std::string(field.name));
      field.name = names.back();
      f.fields.push_back(field);
    };
    for (int s = 0; s < kStudents; ++s) {
      add(s, NameField(s));
      for (size_t i = 0; i < std::size(kStudentRows); ++i) add(s, FigureField(s, i));
    }
    return f;
  }();
  return d;
}

Record EncodeEducation(const EducationPlan& plan) {
  Record rec(kEducationLength, ' ');
  PutReal(rec, kCostInflation, plan.cost_inflation);
  for (int s = 0; s < kStudents; ++s) {
    const Student& st = plan.students[s];
    const FieldDescription name = NameField(s);
    PutText(rec, name, PrintableText(st.name, kNameBytes));
    for (size_t i = 0; i < std::size(kStudentRows); ++i) PutReal(rec, FigureField(s, i), st.*kStudentRows[i].figure);
  }
  return rec;
}

EducationPlan DecodeEducation(const Record& rec) {
  EducationPlan plan;
  plan.cost_inflation = Finite(GetReal(rec, kCostInflation));
  for (int s = 0; s < kStudents; ++s) {
    Student& st = plan.students[s];
    const FieldDescription name = NameField(s);
    st.name = PrintableText(GetText(rec, name), kNameBytes);
    for (size_t i = 0; i < std::size(kStudentRows); ++i)
      st.*kStudentRows[i].figure = Finite(GetReal(rec, FigureField(s, i)));
  }
  return plan;
}

EducationPlan ReadEducation(DataStore& store) {
  return DecodeEducation(store.Read(kEducationFile, kEducationLength));
}

}  // namespace kovex
