#pragma once

namespace skyrowan {

/// The after-win flow's answer to what the goals' flows hand on as a level ends (`AfterLevel`), and to what the realms'
/// managers hand on as a realm ends (`RealmAnswers`).
class AfterLevelAnswer {
public:
    AfterLevelAnswer() = delete;

    /// Once, as the after-win flow is loaded.
    static void install();
};

} // namespace skyrowan
