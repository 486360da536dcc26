#pragma once
// Tab strip: a row of tabs over a page per tab; the controls of a tab are children
// of its page (Pagina). Tabs are counted from 1.
#include <QMargins>
#include <QStringList>
#include <optional>
#include <vector>

#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrTab : public ControlVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  explicit VyrTab(QWidget* padre = nullptr);

  int TabCount() const { return ValorEntero(QStringLiteral("TabCount")); }
  void SetTabCount(int n);
  // The selected tab, from 1; a value outside 1..TabCount is refused.
  int ActiveTab() const { return ValorEntero(QStringLiteral("ActiveTab")); }
  bool SetActiveTab(int tab);
  QString TabCaption(int tab) const;
  void SetTabCaption(int tab, const QString& texto);
  // The container of the controls on tab `tab` (nullptr outside 1..TabCount).
  QWidget* Pagina(int tab) const;
  // Where a form places the controls of its tabs: pixels from the tab control's own edges, the
  // tab headers included, as the form's twips count them. Every page's layout keeps its
  // contents there whatever the headers' height; a page without layout is left alone.
  void SetMargenesPaginas(const QMargins& desdeBordes);
  // A hidden tab has no header: the user can neither see nor pick it (the program still can).
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool visible);
  ColorOle BackColor() const { return ValorColor(QStringLiteral("BackColor")); }
  void SetBackColor(ColorOle c) { FijarPlano(QStringLiteral("BackColor"), static_cast<uint>(c)); }
  ColorOle ForeColor() const { return ValorColor(QStringLiteral("ForeColor")); }
  void SetForeColor(ColorOle c) { FijarPlano(QStringLiteral("ForeColor"), static_cast<uint>(c)); }
  void SetFont(const QFont& f) { FijarPlano(QStringLiteral("Font"), f); }

  // Tab headers, in surface pixels (for painting and hit tests); null for a hidden tab.
  QRect RectPestana(int tab) const;

  // The captions are kept under "TabCaption1", "TabCaption2", ...
  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;

 signals:
  // The user picked another tab (after ActiveTab changed); Click follows.
  void TabChanged(int tab);

 protected:
  void Pintar(QPainter& p) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void CambioFoco(bool) override { DrawControl(true); }
  // The headers' height follows the font, and the pages' place with it.
  void changeEvent(QEvent* e) override;
  // The pages hold the controls the form places on them.
  bool AlojaControles() const override { return true; }
  // Click is raised when the user picks another tab, not on every click.
  void AlClic() override {}

 private:
  int AltoCabecera() const;
  QSize MedidaConPaginas(bool minima) const;
  void AjustarPaginas();
  void ElegirPorUsuario(int tab);
  static QString CaptionPorDefecto(int tab) { return QStringLiteral("Tab %1").arg(tab - 1); }

  QStringList captions_;
  std::vector<QWidget*> paginas_;
  std::vector<int> ocultas_;  // hidden tabs
  std::optional<QMargins> margenesPaginas_;
  // The next tab the user can pick from `tab`, one step in direction `paso` (+1 or -1).
  int Vecina(int tab, int paso) const;
};

}  // namespace cimbra
