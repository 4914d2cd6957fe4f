#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/ObjectIds.h"
#include "game/session/LevelSession.h"
#include "game/session/Service.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace skyrowan {

struct ConfigHome;
class Host;

/// The services that the game's folders reach, the bus they talk over, and the state of the game in play, held in one
/// place. A service is a small
/// interface that the folder asking it owns: asked for one that nobody has answered, a context makes its null
/// implementation and keeps it. Start-up assembles the game's context (`assembleContext`); a test or a tool that
/// wants other answers, or a game of its own beside another, builds its own and puts it in place whole with
/// `Context::Use`, which puts the one before back as it ends. A context holds no game object of its own until it is
/// asked for its bus or for one of its parts, so that making one shifts no object's id.
///
/// Beside the services it holds the game's parts that there is one of in a game (the dialogs' manager, the tracking,
/// the realms' managers): `one<T>()` makes the part when it is first asked and keeps it for as long as the context
/// lasts, so that two contexts side by side never share one. Parts and services are objects, made by `make` and held
/// by `Ref`; they go with the context, the parts first, each kind the last made first.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// The bus; its names are in `GameEvents`.
    EventDispatcher& bus();
    /// The machine that the game runs on: the one it was launched on (`setHost`), and until then the host in use.
    Host& host();
    /// The game is launched on the host, which is put in use with the context from now on, its time with it.
    void setHost(Host& host);
    /// The session of the level being prepared or played; between levels an empty one.
    LevelSession& level() { return _level; }
    /// A level that is being prepared begins a session of its own, made afresh, so that nothing of the level before
    /// reaches it.
    void beginLevel() { _level = LevelSession(); }
    /// A level that ends drops its session, and the context answers an empty one until the next level begins.
    void endLevel() { _level = LevelSession(); }
    /// What outlives a level and its screens: the level the player stands at, its realm, and the flags that the map,
    /// the start dialog and the level hand each other.
    PlayFlags& flags() { return _flags; }

    /// The answer given for the service, or its null implementation.
    template <class Kind>
    Kind& get() {
        static_assert(std::is_base_of_v<Service, Kind>, "a service derives from Service");
        auto found = _services.find(kindOf<Kind>());
        if (found == _services.end()) {
            found = _services.emplace(kindOf<Kind>(), firstAnswer<Kind>()).first;
            _servicesMade.push_back(kindOf<Kind>());
        }
        return static_cast<Kind&>(*found->second);
    }

    /// The context's one part of the kind, made by `make` when first asked. A part that is a plain record (the state
    /// that a folder keeps for the game in play) is held in an object of its own, made with it.
    template <class Kind>
    Kind& one() {
        if constexpr (std::is_base_of_v<Object, Kind>) {
            return onePart<Kind>();
        } else {
            return onePart<Held<Kind>>().record;
        }
    }

    /// The context's part of the kind if it has been made, else none.
    template <class Kind>
    Kind* find() {
        if constexpr (std::is_base_of_v<Object, Kind>) {
            const auto found = _ones.find(kindOf<Kind>());
            return found != _ones.end() ? static_cast<Kind*>(found->second.get()) : nullptr;
        } else {
            Held<Kind>* held = find<Held<Kind>>();
            return held ? &held->record : nullptr;
        }
    }

    /// From now on the service is answered by a new `Answer`, made with the arguments.
    template <class Kind, class Answer = Kind, class... Args>
    void provide(Args&&... args) {
        static_assert(std::is_base_of_v<Kind, Answer>, "an answer implements its service");
        Ref<Service> answer = make<Answer>(std::forward<Args>(args)...);
        _answerers.erase(kindOf<Kind>());
        if (_services.insert_or_assign(kindOf<Kind>(), std::move(answer)).second) {
            _servicesMade.push_back(kindOf<Kind>());
        }
    }

    /// From the service's next ask on, it is answered by the object that does the work itself, which `answerer` gives
    /// then: a part of the context or a member of one, made when its first use makes it, so that answering the service
    /// makes no object at a new moment.
    template <class Kind>
    void answerWhenAsked(std::function<Kind&()> answerer) {
        static_assert(std::is_base_of_v<Service, Kind>, "a service derives from Service");
        _services.erase(kindOf<Kind>());
        _answerers.insert_or_assign(kindOf<Kind>(),
                                    [answerer = std::move(answerer)]() -> Service& { return answerer(); });
    }

    /// Puts a context in use for as long as it lasts, and the one that was in use back at its end; the configuration
    /// read is the context's own while it is in use.
    class Use {
    public:
        explicit Use(std::shared_ptr<Context> context);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        /// The context, its configuration and the host that its game was launched on, if any, each in use over the one
        /// before.
        struct Holders;
        std::unique_ptr<Holders> _holders;
    };

private:
    /// A service's or a part's kind. Not its `typeid`: the names of two kinds in the unnamed namespaces of two bodies
    /// may be the same, and their `type_info`s then compare equal, so that one body would be handed the other's part;
    /// and `type_info`s are ordered by comparing their names, which made every look-up of a service compare a few
    /// mangled names. A member of a template of the kind has an address of its own for each such kind.
    using KindKey = const void*;
    template <class Kind>
    struct KindMark {
        static constexpr char mark = 0;
    };
    template <class Kind>
    static KindKey kindOf() {
        return &KindMark<Kind>::mark;
    }

    /// A plain record that the context keeps as a part.
    template <class Record>
    struct Held final : UnkeyedObject {
        Record record;
    };

    /// The answer of a service first asked: the one that `answerWhenAsked` names, or else its null implementation.
    template <class Kind>
    Ref<Service> firstAnswer() {
        const auto answerer = _answerers.find(kindOf<Kind>());
        if (answerer == _answerers.end()) {
            return make<Kind>();
        }
        Ref<Service> answer = &answerer->second();
        _answerers.erase(answerer);
        return answer;
    }

    template <class Kind>
    Kind& onePart() {
        if (const auto found = _ones.find(kindOf<Kind>()); found != _ones.end()) {
            return static_cast<Kind&>(*found->second);
        }
        const Ref<Kind> made = make<Kind>();
        Kind& part = *made;
        // Parts that it made in turn are kept before it, so that they outlive it.
        _ones.emplace(kindOf<Kind>(), made);
        _partsMade.push_back(kindOf<Kind>());
        // What a part does once it is held, it does in `onHeld`: by then it is the context's one.
        if constexpr (requires { part.onHeld(); }) {
            part.onHeld();
        }
        return part;
    }

    /// The configuration that the game of this context reads, made when the context is first put in use; it goes
    /// last.
    std::unique_ptr<ConfigHome> _config;
    Weak<Host> _host;
    Ref<EventDispatcher> _bus;
    LevelSession _level;
    PlayFlags _flags;
    std::unordered_map<KindKey, Ref<Service>> _services;
    /// What answers the services that `answerWhenAsked` named and that have not been asked since.
    std::unordered_map<KindKey, std::function<Service&()>> _answerers;
    /// The order in which services were first made, which their freeing reverses.
    std::vector<KindKey> _servicesMade;
    std::unordered_map<KindKey, Ref<Object>> _ones;
    /// The order in which parts were made, which their freeing reverses.
    std::vector<KindKey> _partsMade;
};

/// The context in use; before start-up assembles the game's, one whose services are all null.
Context& context();

} // namespace skyrowan
