/*
 * Resolves a screen's id, through its realm alias, to a panels configuration and a layout name; an
 * empty id leaves both empty.
 */
#include "game/shell/states/StateViewHelper.h"

#include "foundation/config/Config.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StatePanelsConfig.h"

namespace skyrowan {

StateViewHelper::StateViewHelper(const std::string& stateId, const std::string& postfix) {
    if (stateId.empty()) {
        return;
    }
    const std::string alias = Realms::getRealmAlias(stateId);
    const Value statesMap = Config::getPositionConfig("statesMap");
    // For alias "level" and postfix "Boss", "levelBoss" is tried and then "level"; if no
    // configuration is found, the layout is "layout_levelBoss".
    const std::string configName = statesMap[alias + postfix].valueOr(statesMap[alias]).toString();
    if (const Value entry = Config::getPositionConfig("statesConfigsList")[configName]) {
        _config = make<StatePanelsConfig>(entry);
    }
    _layoutName = _config ? _config->layoutName : "layout_" + alias + postfix;
}

} // namespace skyrowan
