#pragma once

namespace skyrowan {

/// Where a lower folder's interface finds the higher folder's answer to it: the answer given, or else the interface's
/// own harmless one, which a default-made `Interface` is. An interface takes its slot as its base, `class Questions :
/// public AnswerSlot<Questions>`, and is otherwise a plain class of virtual functions with harmless bodies.
template <class Interface>
class AnswerSlot {
public:
    /// The answer given, or the harmless one.
    static Interface& get() { return _answer ? *_answer : harmless(); }
    /// Gives the answer; none takes the harmless one back.
    static void answerWith(Interface* answer) { _answer = answer; }

private:
    static Interface& harmless() {
        static Interface answer;
        return answer;
    }

    static inline Interface* _answer = nullptr;
};

} // namespace skyrowan
