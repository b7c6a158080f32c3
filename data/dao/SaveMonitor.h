#pragma once

#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "engine/rx/Subject.h"

namespace Shared::Database {

class IPlayerTable;

// The one path every player save takes, so none fails unseen: a save writes its rows together with every
// row an earlier save could not write, in one transaction. A failed save is logged with its reason, its
// rows stay unsaved in memory (written again by the next save or SavePending), and the first failure of
// a run is announced through FailureNotice for the screen to tell the player.
class SaveMonitor : public Shared::Singleton<SaveMonitor> {
public:
    // The tables whose unsaved rows every save carries along (the player group registers its own).
    void Track(const std::vector<IPlayerTable*>& tables);
    void Untrack(const std::vector<IPlayerTable*>& tables);

    // Writes `table`'s unsaved rows (the ones just saved among them) and every tracked table's; SQLite
    // result code. Inside an enclosing transaction the outcome is settled when that transaction ends.
    int Save(IPlayerTable& table);
    // Writes every unsaved row (the app going to the background); SQLite result code.
    int SavePending();

    bool HasUnsavedRows() const;
    // A save failed and none has succeeded since.
    bool IsFailing() const { return _failing; }
    const std::string& LastFailure() const { return _lastFailure; }
    // Fires once per run, at the first failed save, with its reason.
    Engine::Rx::Observable<std::string> FailureNotice() const { return _notice; }

private:
    friend class Shared::Singleton<SaveMonitor>;
    SaveMonitor() = default;
    int Write(IPlayerTable* first);
    void Touch(IPlayerTable* table);
    void OnTransactionEnd(bool committed);
    void Failed(const std::string& reason);

    std::vector<IPlayerTable*> _tables;
    std::vector<IPlayerTable*> _written; // tables written in the running transaction
    bool _listening = false;             // told when the running transaction ends
    bool _failing = false;
    bool _noticeGiven = false;
    std::string _lastFailure;
    Engine::Rx::Subject<std::string> _notice;
};

} // namespace Shared::Database
