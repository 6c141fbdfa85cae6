/*
 * Checks account type numbers against the AccountType enumeration and maps them to text ids by
 * position.
 */
#include "data/DataLinkage.h"

#include "texts/Title.h"

namespace MrlApp::Types {

bool DataLinkage::isAvailableAccountType(int accountType) {
    // None is itself a declared value, so the lookup alone would accept -1.
    return accountType != ToInt(AccountType::None) && EnumInfo::Of<AccountType>().Find(accountType);
}

int DataLinkage::getAccountTypeToTextId(int accountType) {
    using namespace TextLabel;
    // Indexed by the enumeration's value, 0 to 10, so a new type needs its entry at the same place
    // here.
    static constexpr std::array TextIds{TITLE_DATALINKAGE_TYPE_0, TITLE_DATALINKAGE_TYPE_1, TITLE_DATALINKAGE_TYPE_2,
                                        TITLE_DATALINKAGE_TYPE_3, TITLE_DATALINKAGE_TYPE_4, TITLE_DATALINKAGE_TYPE_5,
                                        TITLE_DATALINKAGE_TYPE_6, TITLE_DATALINKAGE_TYPE_7, TITLE_DATALINKAGE_TYPE_8,
                                        TITLE_DATALINKAGE_TYPE_9, TITLE_DATALINKAGE_TYPE_10};
    return TextIds.at(accountType);
}

}  // namespace MrlApp::Types
