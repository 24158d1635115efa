// Names parameterised tests after the name field of their case.
#ifndef DIVISORS_TESTS_CASE_NAME_H
#define DIVISORS_TESTS_CASE_NAME_H

#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case> &param) const {
    return param.param.name;
  }
};

#endif
