#pragma once
// The output bar of a record bar: a small panel under the print button
// with one row per output offered (screen, printer, PDF file, spreadsheet
// file, e-mail). The row under the mouse is the active one; a click on a
// row, or Enter on the record bar, produces its output.

#include <QFrame>
#include <array>
#include <functional>

class QLabel;
class QToolButton;

// The rows 1 to 5 of an option bar: each row's panel, icon and caption.
template <class TIcono>
class TFilasOpcion {
 public:
  // Row n's parts; null for any other n, or before the row is made.
  QFrame* Panel(int Opcion) const { return Fila(paneles, Opcion); }
  TIcono* Icono(int Opcion) const { return Fila(iconos, Opcion); }
  QLabel* Etiqueta(int Opcion) const { return Fila(etiquetas, Opcion); }

 protected:
  std::array<QFrame*, 6> paneles{};
  std::array<TIcono*, 6> iconos{};
  std::array<QLabel*, 6> etiquetas{};

 private:
  template <class T>
  static T* Fila(const std::array<T*, 6>& Filas, int Opcion) {
    return Opcion >= 1 && Opcion <= 5 ? Filas[static_cast<std::size_t>(Opcion)] : nullptr;
  }
};

class TBarraListados : public QFrame, public TFilasOpcion<QToolButton> {
  Q_OBJECT

 public:
  // Owner: the record bar's form, which is also its parent.
  explicit TBarraListados(QWidget* Formulario);

  // The outputs offered: rows 1 to 5.
  bool Pantalla = false;
  bool Impresora = false;
  bool PDF = false;
  bool Excel = false;
  bool EMail = false;
  // The number of the record bar's print button (the bar opens under it;
  // 0 places it at BarraLeft).
  int ActivarListados = 0;
  // An explicit position; 0 when not set.
  int BarraTop = 0;
  int BarraLeft = 0;
  // The record bar is a detail bar.
  bool BarraVertical = false;
  // Rows shown, the active one, the first and the last shown (0 none).
  int NumeroIconos = 0;
  int OpcionActiva = 0;
  int PrimeraOpcion = 0;
  int UltimaOpcion = 0;

  // A click on row n's panel, button or caption (after it is made active).
  std::function<void(int Opcion)> OnClickOpcion;

  // Shows the rows offered in order, stacked 35 pixels apart, the first
  // active; places and sizes the bar.
  void ConstruirBarra();
  // Row n made active (its caption navy) or shown inactive (the active row
  // stays the same).
  void ActivarIcono(int Opcion);
  void DesactivarIcono(int Opcion);

  // Row n's panel (in place of the frame's shape of that name).
  using TFilasOpcion<QToolButton>::Panel;
  // Row n (1 to 5) is offered.
  bool Ofrecida(int Opcion) const;

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  int OpcionDe(QObject* Objeto) const;
  void Pulsada(int Opcion);
};

// The function code of row n of the output bar: 21 screen, 22 printer, 23
// PDF, 25 spreadsheet, 24 e-mail; 0 for no row.
int CodigoSalidaListado(int Opcion);
// The caption of row n (1 to 5): "Pantalla", "Impresora", "Fichero PDF",
// "Fichero Excel" ("Fichero OpenOffice" when the workstation uses it),
// "Correo Electrónico"; empty for no row.
QString TextoSalidaListado(int Opcion, bool OpenOffice);

// Captions: navy for the active row, the bar's brown for the others
// ($00BBGGRR).
constexpr quint32 kColorOpcionActiva = 0x800000;
constexpr quint32 kColorOpcionInactiva = 0x2C6679;

// A label's text colour ($00BBGGRR).
void ColorEtiqueta(QLabel* Etiqueta, quint32 Color);
// The caption of an option row: Arial 8 bold at (40, 12) in the row, sized
// to its text, in the inactive colour, with the hand cursor.
QLabel* CrearEtiquetaOpcion(const QString& Texto, QWidget* Fila);
