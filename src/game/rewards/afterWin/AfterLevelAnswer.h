#pragma once

namespace skyrowan {

class Context;

/// The after-win flow's answer to what the goals' flows hand on as a level ends (`AfterLevel`), and to what the realms'
/// managers hand on as a realm ends (`RealmAnswers`).
class AfterLevelAnswer {
public:
    AfterLevelAnswer() = delete;

    /// In the context, as start-up assembles it.
    static void install(Context& context);
};

} // namespace skyrowan
