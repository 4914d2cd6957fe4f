#pragma once

namespace skyrowan {

/// What the realms' managers hand on to the folders above them as a realm ends. The quests answer it; until they do,
/// these harmless answers stand, and a realm ends without them.
class RealmAnswers {
public:
    virtual ~RealmAnswers() = default;

    /// The quests' answer, or the harmless one.
    static RealmAnswers& get() { return _answer ? *_answer : harmless(); }
    static void answerWith(RealmAnswers* answer) { _answer = answer; }

    /// A realm's end was settled with the server: the quests check whether it passes one.
    virtual void checkQuestPass() {}

private:
    static RealmAnswers& harmless() {
        static RealmAnswers answer;
        return answer;
    }

    static inline RealmAnswers* _answer = nullptr;
};

} // namespace skyrowan
