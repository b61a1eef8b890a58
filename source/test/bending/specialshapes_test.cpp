// The extra dimension of the looped shapes in their standard form.
#include "bending/specialshapes.h"

#include "app/state.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

benddims standard_form(std::int32_t r) {
    benddims d{};
    d[D] = 11;
    d[E] = 13;
    d[K] = 20;
    d[R] = r;
    return d;
}

TEST(Getspecialtypeextradim, ByTypeInTheStandardForm) {
    const struct {
        const char* type;
        std::int32_t extra;
    } cases[] = {{"3A", 20}, {"3B", 20}, {"3C", 20}, {"3F", 20}, {"15", 20}, {"15 ", 20}, {"3D", 0},
                 {"S4A", 0}, {"S4B", 13}, {"S4C", 11}, {"17", 0},  {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(getspecialtypeextradim(c.type, standard_form(96)), c.extra) << c.type;
}

TEST(Getspecialtypeextradim, OnlyInTheStandardForm) {
    EXPECT_TRUE(specialtypeextraallowed("3A", standard_form(96)));
    EXPECT_FALSE(specialtypeextraallowed("3A", standard_form(95)));
    EXPECT_FALSE(specialtypeextraallowed("17", standard_form(96)));
    benddims d = standard_form(96);
    d[F] = 1;
    EXPECT_FALSE(specialtypeextraallowed("3A", d));
    EXPECT_EQ(getspecialtypeextradim("3A", d), 0);
    d = standard_form(96);
    d[G] = 1;
    EXPECT_EQ(getspecialtypeextradim("3A", d), 0);

    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(getspecialtypeextradim("3A", standard_form(96)), 0);
    EXPECT_EQ(getspecialtypeextradim("3A", standard_form(2)), 20);
}

} // namespace
} // namespace tlv
