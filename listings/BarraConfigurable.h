#pragma once
// The pop-up bar of an option panel: a vertical column of up to five rows
// dropped under the panel, either the five outputs of a listing (screen,
// printer, PDF file, spreadsheet file, e-mail) or the options a screen
// defines. One exists at a time in the whole program; the application
// object keeps it. It closes itself when the pointer leaves the panel and
// the pop-up. Opened by the panel's access key, it takes the keys instead:
// Up and Down mark a row, Return or Space choose it, Escape closes; any
// other key, or a click elsewhere, closes it and goes on.

#include <QFrame>
#include <QPointer>
#include <QRect>

#include "recordbar/BarraListados.h"

class QKeyEvent;
class QLabel;
class TPanelBarra;

// True when Punto lies in the area the open pop-up covers: the column from
// the panel straight down to the pop-up's top edge, or the pop-up itself.
// The rectangles and the point are in the same coordinates (the screen's).
bool DentroDeBarra(const QRect& Panel, const QRect& Barra, const QPoint& Punto);

class TBarraConfigurable : public QFrame, public TFilasOpcion<QLabel> {
  Q_OBJECT

 public:
  // Created hidden with the form as parent; it starts watching the pointer.
  explicit TBarraConfigurable(QWidget* Formulario);
  ~TBarraConfigurable() override;

  // Position basis taken from the owning panel (in the form's coordinates).
  int BarraTop = 0;
  int BarraLeft = 0;
  QPointer<TPanelBarra> PanelBarra;
  // Options created so far (configurable) or visible options (outputs).
  int NOpciones = 0;
  // The row under the mouse (its tag).
  int OpcionActiva = 0;

  // Row Indice (1 to 5) with its icon ("PNG" + number, none for 0) and
  // caption, shown or hidden.
  void CrearOpcion(int Indice, int NumIcono, const QString& TextoEtiqueta, bool OpcionVisible);
  // One of the screen's options, taking the next index; false (and
  // nothing made) for an option with neither icon nor caption.
  bool CrearOpcionConfigurable(int NumIcono, const QString& Texto, bool Visible);
  // Output row NumOpcion (1 to 5), shown unless the panel's flag hides it.
  bool CrearOpcionListado(int NumOpcion);
  // Row n's panel (in place of the frame's shape of that name).
  using TFilasOpcion<QLabel>::Panel;

  // Closes the program's open pop-up, whatever owns it: it is freed once
  // the event under way is over, and the application's marks are cleared.
  static void Liberar();
  // Opened by keys: the first row shown is marked and the keys drive it.
  void TomarTeclado();
  bool PorTeclado() const { return porTeclado; }
  // Applies the pointer position (screen coordinates): outside the panel
  // and the pop-up, and with no action running, the pop-up closes.
  void SeguirRaton(const QPoint& Global);

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void EntradaRatonOpcion(int Opcion);
  void SalidaRatonOpcion(int Opcion);
  void Pulsada(int Opcion);
  // Marks the row shown Paso rows away from the marked one (none past the
  // ends).
  void MoverOpcion(int Paso);
  // A key while the pop-up has the keys; true when it is taken.
  bool Tecla(const QKeyEvent* Evento);
  void Disponer();
  // The row (1 to 5) an object belongs to; 0 for none.
  int OpcionDe(const QObject* Objeto) const;
  // The object is the pop-up, the owning panel or a part of either.
  bool Propio(const QObject* Objeto) const;
  // The pointer left the program's windows (or, opened by keys, a click
  // fell elsewhere): closed unless an action runs.
  void CerrarFuera();
  // The object is a widget in the form's window.
  bool DeSuVentana(const QObject* Objeto) const;
  QWidget* formulario = nullptr;
  bool seguimientoFormulario = false;
  bool porTeclado = false;
};
