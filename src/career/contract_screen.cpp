// The contract screen: the contract page (its terms and the attitude towards the team) and the
// coach page (his opinion and the talks that change it). Today it holds its entry, its items and
// its hints; the pages come with the contract screen.

#include "career/contract_screen.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

constexpr int kBack = 1, kContractPage = 2, kCoachPage = 3;

void setContractItems(Layout& layout) {
    layout.itemCount = 4;
    setRegionItem(layout, kBack, regions::M_BACK, kBackButtonX, kBackButtonY, 1, 1, kMainSheet);
    setRegionItem(layout, kContractPage, regions::N_CBTN, 387, 383, 1, 1, kSecondSheet);
    setRegionItem(layout, kCoachPage, regions::N_COACH, 527, 383, 1, 1, kSecondSheet);
}

void enterContract(Game& game) {
    setContractItems(game.shell.layout);
    game.states.reset<ContractState>();
}

void contractQuickHelp(const Game& game, QuickHelpRules& r) {
    const int page = game.state<ContractState>().page;
    const bool contractPage = page == 0;
    const bool coachPage = page == 1;
    r.when(contractPage && r.inArea(4, 125, 340, 280), "View your contract details here.");
    r.when(contractPage && r.inArea(4, 281, 340, 479), "Set your attitude towards your current team.");
    r.when(coachPage && r.inArea(4, 125, 340, 260), "This is a brief description of your coach's consideration.");
    r.when(coachPage && r.inArea(4, 261, 340, 359),
           "Spend Prestige Points to talk with your coach to improve your reputation");
    r.when(coachPage && r.inArea(4, 360, 340, 479),
           "This is a graph of the coach consideration, high value means he likes you more");
    r.item(kBack, "Click here to go back.");
    r.item(kContractPage, "Click here to view your current contract situation");
    r.item(kCoachPage, "Click here to talk with your coach and see what he thinks of you.");
}

const bool registered = registerScreen(
    ScreenId::Contract, {.enter = enterContract, .helpPopup = PopupId::ContractHelp, .quickHelp = contractQuickHelp});

}  // namespace

}  // namespace sh
