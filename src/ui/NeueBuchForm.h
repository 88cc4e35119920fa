#pragma once
// Shown once a new bookkeeping's period is set: the next step is its chart
// of accounts, begun empty, from a chart template or from the chart of
// another bookkeeping.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QRadioButton;

namespace velmora {
struct Bookkeeping;
struct NewChartChoices;
struct Session;
struct TemplateFolders;
} // namespace velmora

namespace velmora::ui {

class NeueBuchForm : public QDialog {
    Q_OBJECT
public:
    NeueBuchForm(Session& session, Bookkeeping& books, const TemplateFolders& folders, QWidget* parent = nullptr);
    ~NeueBuchForm() override;

    // OK fills the chart as chosen and leads to the chart of accounts
    // editor; Cancel back to where the new bookkeeping was begun. Either
    // may be unset.
    void SetNextSteps(std::function<void()> onOk, std::function<void()> onCancel);

private:
    void TakeChosenChart();

    Session& session_;
    Bookkeeping& books_;
    std::unique_ptr<NewChartChoices> choices_;
    QRadioButton* empty_ = nullptr;
    QRadioButton* fromTemplate_ = nullptr;
    QRadioButton* fromOther_ = nullptr;
    QComboBox* templates_ = nullptr;
    QComboBox* others_ = nullptr;
    std::function<void()> onOk_;
    std::function<void()> onCancel_;
};

} // namespace velmora::ui
