#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace glimmox::testing {

// Names a table's rows after their plain-words name field.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

} // namespace glimmox::testing
