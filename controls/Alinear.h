#pragma once
// The controls' alignment inside their parent: top, bottom, left and right
// strips keep their height or width and take the rest of the other side;
// the client control fills what is left. Children are placed in creation
// order within each kind (tops first, then bottoms, lefts, rights, client).

#include <QLayout>
#include <QList>

class QWidget;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Sets the alignment of a control inside its parent; alNone keeps the
// position and size given to it.
void EstablecerAlign(QWidget* Control, TAlign Align);
TAlign AlignDe(const QWidget* Control);

// The layout that places the aligned children of one widget.
class TDisposicionAlign : public QLayout {
  Q_OBJECT

 public:
  explicit TDisposicionAlign(QWidget* Padre);
  ~TDisposicionAlign() override;

  void addItem(QLayoutItem* Item) override;
  QLayoutItem* itemAt(int Indice) const override;
  QLayoutItem* takeAt(int Indice) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& Rect) override;

  // Places the children again (after a change of an aligned child's size).
  void Realinear();

 private:
  QList<QLayoutItem*> elementos;
};
