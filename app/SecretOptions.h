#pragma once
#include <memory>
#include <vector>

class BData;
class SecretStore;

// The cloud and proxy passwords and the spreadsheet service's key. While the program runs the
// options record answers them like any option; the options file and its copies never hold them:
// a secret store does.
constexpr int kCloudPasswordOption = 8734;
constexpr int kProxyPasswordOption = 8965;
const std::vector<int>& SecretOptionIds();

// The store behind the passwords; null keeps them for the running program only (the default).
void SetSecretStore(std::unique_ptr<SecretStore> store);
// The desktop's secret service when it answers, else the running program only.
void UseDesktopSecretStore();

// At start-up, after the options file was read: a password the file still holds (an older
// build wrote it) moves into the store and leaves the file at the next save; an empty one is
// taken from the store. From then on the options file is written without them.
void TakeSecretOptions(BData& options);
// After the options changed: the passwords go to the store; one the store refuses is kept for
// the running program.
void KeepSecretOptions(const BData& options);
// Whether the passwords last only until the program ends (the login page says so).
bool SecretsLastForSessionOnly();
