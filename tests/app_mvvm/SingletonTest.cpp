#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/mvvm/Singleton.h"

namespace {

// A singleton that another one makes in its constructor and still uses in its destructor, as the database
// root does with the save monitor.
class Inner : public Shared::Singleton<Inner> {
public:
    ~Inner() { std::fputs("[inner destroyed]", stderr); }
    int Uses = 0;

private:
    friend class Shared::Singleton<Inner>;
    Inner() = default;
};

class Outer : public Shared::Singleton<Outer> {
public:
    ~Outer() {
        if (Inner::HasInstance()) {
            ++Inner::I().Uses;
            std::fputs("[outer destroyed, inner alive]", stderr);
        } else {
            std::fputs("[outer destroyed, inner gone]", stderr);
        }
    }

private:
    friend class Shared::Singleton<Outer>;
    Outer() { Inner::I(); }
};

TEST(SingletonLifetime, AResetDestroysTheOneThatMadeAnotherFirst) {
    Shared::SingletonRegistry::ResetAll();
    Outer::I();
    testing::internal::CaptureStderr();
    Shared::SingletonRegistry::ResetAll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[outer destroyed, inner alive][inner destroyed]");
    EXPECT_FALSE(Outer::HasInstance());
    EXPECT_FALSE(Inner::HasInstance());
}

// The process exit takes the same order; left to the statics' order it destroyed the inner one first, and
// the outer one's destructor then read a freed instance through a slot already destroyed.
TEST(SingletonLifetime, TheProcessExitDestroysTheOneThatMadeAnotherFirst) {
    Shared::SingletonRegistry::ResetAll();
    EXPECT_EXIT(
        {
            Outer::I();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "\\[outer destroyed, inner alive\\]\\[inner destroyed\\]");
}

} // namespace
