/*
 * Edits the single layout record, number 1 of file 58, through a bar whose key field stays hidden.
 * The constructor builds two position fields for each pair of ParesDiseno, and Indice turns a
 * column prefix back into a place in that list. LeerConfiguracion sets the key and has the bar
 * read the record, both at the first showing and after each save. Before a save,
 * Barra1AntesdeGrabar refuses a layout that lacks a required pair or the decimal separator.
 */
#include "ledger/entries/P96.h"

#include <QPointer>
#include <QShowEvent>

#include "accounting/ImportacionFacturas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Only save 1, F1.
QStringList BotonesF96() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                            {QStringLiteral("Diskette*Grabar Configuración")});
}

// The pairs the import cannot do without, with the second line of their
// message.
struct TParObligatorio {
  // Has to match a prefix of ParesDiseno exactly, because the check before saving uses the fields
  // found by it straight away.
  const char* Prefijo;
  const char* Texto;
};
constexpr TParObligatorio kObligatorios[] = {{"FFEC", "la fecha de Factura"},
                                             {"FCTE", "la cuenta de Cliente"},
                                             {"FBAS", "la Base de la Factura"},
                                             {"FIVA", "el I.V.A. de la Factura"}};

}  // namespace

TF96::TF96(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F96"));
  setWindowTitle(QStringLiteral("Configuracion del registro"));
  resize(640, 540);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The record's key, never typed: LeerConfiguracion gives it its value.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("COD"), .Tipo = Entero,
                         .LongitudEdit = 2, .Visible = false});
  // Two columns of pairs: title, first position, last position.
  const QList<TParCampos>& pares = ParesDiseno();
  // Ten pairs fill the left column and the rest go to the right one. Pair 12 gets column 1 and row
  // 2, so its first field stands at left 320, top 106, and its last position 180 further right.
  // Indice relies on exactly two fields being added for each pair, in this order.
  for (int i = 0; i < pares.size(); ++i) {
    const int columna = i < 10 ? 0 : 1;
    const int fila = i < 10 ? i : i - 10;
    const int left = 10 + columna * 310;
    const int top = 50 + fila * 28;
    const QString prefijo = QString::fromLatin1(pares[i].Prefijo);
    Posiciones << new TEntrada(this, this,
                               {.Name = prefijo + QLatin1Char('1'), .Left = left, .Top = top, .Barra = 1,
                                .Field = prefijo + QLatin1Char('1'), .Tipo = Entero, .LongitudEdit = 4,
                                .Titulo = QString::fromUtf8(pares[i].Titulo), .TituloEsp = 110, .EdicionWidth = 50});
    Posiciones << new TEntrada(this, this,
                               {.Name = prefijo + QLatin1Char('2'), .Left = left + 180, .Top = top, .Barra = 1,
                                .Field = prefijo + QLatin1Char('2'), .Tipo = Entero, .LongitudEdit = 4,
                                .EdicionWidth = 50});
  }
  Directorio = new TEntrada(this, this,
                            {.Name = QStringLiteral("Directorio"), .Left = 10, .Top = 340, .Barra = 1,
                             .Field = QStringLiteral("DIR"), .LongitudEdit = 80, .Titulo = QStringLiteral("Directorio"),
                             .TituloEsp = 110, .EdicionWidth = 320});
  NombreFichero = new TEntrada(this, this,
                               {.Name = QStringLiteral("NombreFichero"), .Left = 10, .Top = 368, .Barra = 1,
                                .Field = QStringLiteral("FIC"), .LongitudEdit = 15,
                                .Titulo = QStringLiteral("Nombre Fichero"), .TituloEsp = 110, .EdicionWidth = 130});
  Separador = new TEntrada(this, this,
                           {.Name = QStringLiteral("Separador"), .Left = 10, .Top = 396, .Barra = 1,
                            .Field = QStringLiteral("SEP"), .LongitudEdit = 1,
                            .Titulo = QStringLiteral("Separador Decimal"), .TituloEsp = 110, .EdicionWidth = 30});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 58,
                   .Botones = BotonesF96(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Posiciones.value(0),
                   .Construir = true});
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  // The record is read back after saving, so the screen stays on layout 1 ready for another
  // change.
  Barra1->OnDespuesdeGrabar = [this](QObject*) { LeerConfiguracion(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF96::PrimeraVez() {
  LeerConfiguracion();
}

void TF96::LeerConfiguracion() {
  QPointer<TF96> yo(this);
  Codigo->setValor(1);
  // Acts as if the key field had just been left, which makes the bar look up the record of the key
  // set above.
  Barra1->SalidaCampoClave(1, Barra1);
  // The read may have ended with the screen destroyed; its fields are not touched then.
  if (!yo) return;
  if (!Posiciones.isEmpty()) Posiciones.first()->Foco();
}

int TF96::Indice(const char* Prefijo) const {
  const QList<TParCampos>& pares = ParesDiseno();
  // Pair i has its first position at 2 * i and its last one right after: the fourth pair, i = 3,
  // uses places 6 and 7. An unknown prefix gives -1.
  for (int i = 0; i < pares.size(); ++i)
    if (qstrcmp(pares[i].Prefijo, Prefijo) == 0) return 2 * i;
  return -1;
}

// For an unknown prefix the place is -1, outside the list, and QList::value then gives a null
// pointer.
TEntrada* TF96::Desde(const char* Prefijo) const { return Posiciones.value(Indice(Prefijo)); }
TEntrada* TF96::Hasta(const char* Prefijo) const {
  const int i = Indice(Prefijo);
  // The test is needed here: -1 plus 1 would be place 0, the first field of another pair.
  return i < 0 ? nullptr : Posiciones.value(i + 1);
}

void TF96::Barra1AntesdeGrabar(bool& NoGrabar) {
  QPointer<TF96> yo(this);
  for (const TParObligatorio& p : kObligatorios) {
    TEntrada* desde = Desde(p.Prefijo);
    TEntrada* hasta = Hasta(p.Prefijo);
    // Both ends must be filled: a pair with 5 and 0 counts as missing just like one with 0 and 0.
    if (desde->Ve() != 0 && hasta->Ve() != 0) continue;
    NoGrabar = true;
    MensajeAviso(QStringLiteral("Se debe de indicar las posiciones de"), QString::fromUtf8(p.Texto));
    if (!yo) return;
    // The loop goes on to the next pair, so each missing pair has its own message and the focus
    // ends on the last one reported.
    desde->Foco();
  }
  // The separator is looked at only once the required pairs are complete.
  if (NoGrabar) return;
  // The import reads every amount with this separator.
  if (Separador->Text().trimmed().isEmpty()) {
    NoGrabar = true;
    MensajeAviso(QStringLiteral("Se debe de indicar el Separador Decimal"));
    if (!yo) return;
    Separador->Foco();
  }
}
