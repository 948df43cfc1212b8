/*
 * Sends notifications through a facade and compares the letters its listeners and commands leave
 * in one shared string, so that order, omissions and repeats all show in a single comparison.
 * Being registered adds a plus and being removed a minus. The expected strings begin from an empty
 * trace, so a test that compares it needs a process in which no other has written to it.
 */
#include <gmock/gmock.h>

#include "engine/core/Problems.h"
#include "engine/mvc/Command.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Proxy.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

/// Writes its letter for "ping", then does whatever the test gave it.
struct Listener : Mediator {
    Listener(
        const std::string& name, char letter, Action then = [] {})
        : Mediator(name) {
        On("ping", [=] {
            trace += letter;
            then();
        });
        On<std::string>("say", [](const std::string& text) { trace += text; });
    }
    void OnRegister() override { trace += '+'; }
    void OnRemove() override { trace += '-'; }
};

struct Counting : Command {
    char runs = '0';
    // Counts before writing, so a fresh command writes 1; one kept between notifications would
    // write 2 the second time.
    void Execute(const Notification&) override { trace += ++runs; }
};

TEST(Facade, DeliversInOrderOfRegistrationToFreshCommandsAndFirstComers) {
    Facade facade;
    facade.RegisterMediator(std::make_shared<Listener>("first", 'a'));
    facade.RegisterCommand("ping", [] { return std::unique_ptr<Command>(); });
    facade.RegisterMediator(std::make_shared<Listener>("second", 'b'));
    facade.RegisterMediator(std::make_shared<Listener>("first", 'x'));
    // Replaces the factory yet keeps the place of the first registration: the 1 comes between a
    // and b.
    facade.RegisterCommand("ping", [] { return std::make_unique<Counting>(); });
    // "Ping" adds nothing to the trace, as names are matched with their case.
    for (const char* name : {"ping", "Ping", "ping"}) Notifier::SendNotification(name);
    EXPECT_EQ(trace, "++a1ba1b");
}

TEST(Facade, ChangesMadeWhileHandlingCountFromTheNextNotification) {
    Facade facade;
    facade.RegisterMediator(std::make_shared<Listener>("first", 'a', [&] {
        for (const char* name : {"first", "second", "nobody"}) facade.RemoveMediator(name);
        facade.RegisterMediator(std::make_shared<Listener>("third", 'c'));
    }));
    facade.RegisterMediator(std::make_shared<Listener>("second", 'b'));
    const Owner second = facade.RetrieveMediator("second");
    facade.SendNotification("ping");
    facade.SendNotification("ping");
    // Although removed while "first" was handling, "second" still gets that notification; "third"
    // hears the next.
    EXPECT_EQ(trace, "++a--+bc");
    EXPECT_FALSE(second.Alive());
}

TEST(Facade, AnyKindOfTextArrivesAsAStringAndFaultsAreReported) {
    Facade facade;
    facade.RegisterMediator(
        std::make_shared<Listener>("first", 'a', [] { throw std::runtime_error("oops"); }));
    facade.SendNotification("say", "x");
    facade.SendNotification("say", std::string_view("y"));
    // A number is no text, so the handler is passed over and the problem names the notification.
    facade.SendNotification("say", 5);
    facade.RegisterMediator(std::make_shared<Listener>("second", 'b'));
    facade.SendNotification("ping");
    EXPECT_EQ(trace, "+xy+ab");
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("\"say\""), "oops"));
}

TEST(Facade, ALaterProxyReplacesTheEarlierOne) {
    Facade facade;
    EXPECT_EQ(facade.RetrieveProxy("data"), nullptr);
    const auto later = std::make_shared<Proxy>("data");
    facade.RegisterProxy(std::make_shared<Proxy>("data"));
    facade.RegisterProxy(later);
    EXPECT_EQ(facade.RetrieveProxy("data"), later.get());
}

}  // namespace
}  // namespace engine
