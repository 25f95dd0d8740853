// A behaviour that writes down every named operation it receives, for animation and timeline tests.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace eng::test {

class Recorder : public Behaviour {
public:
    struct Call {
        std::string op;
        std::string arg;  // printed argument, empty without one
        double time;      // scaled game time of the call
    };
    std::vector<Call> calls;

    void Hit() { Note("Hit", ""); }
    void Power(int n) { Note("Power", std::to_string(n)); }
    void Scale(float f) { Note("Scale", std::to_string(f)); }
    void Say(std::string s) { Note("Say", s); }

    int Count(const std::string& op) const {
        int n = 0;
        for (const Call& c : calls) n += c.op == op;
        return n;
    }

    const OpTable& Ops() const override {
        static const OpTable table{Op("Hit", &Recorder::Hit), Op<int>("Power", &Recorder::Power),
                                   Op<float>("Scale", &Recorder::Scale), Op<std::string>("Say", &Recorder::Say)};
        return table;
    }

private:
    void Note(const char* op, std::string arg) { calls.push_back({op, std::move(arg), Time::time}); }
};

}  // namespace eng::test
