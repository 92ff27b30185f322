// Screen 6, search, copy and account statement: the dialog that chooses an
// entry to read or to copy into the new entry, the copy of its header,
// lines and distribution rows, and the statement of a line's subaccount.

#include <QPointer>
#include <memory>

#include "accounting/CondicionesContables.h"
#include "accounting/ExtractoSubcuenta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "ledger/entries/CamposAsientos.h"
#include "ledger/entries/P06.h"
#include "ledger/entries/P06A.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

// Buffer numbers by which Barra1 finds its detail data sets, both to empty them and to add rows.
constexpr int kLineas = 1;
constexpr int kAnalitica = 2;
constexpr int kObras = 3;
constexpr int kJustificacion = 4;

// The header columns a copy takes from the entry copied.
const QStringList kCamposCabecera = {
    QStringLiteral("DES"),    QStringLiteral("DOB"),    QStringLiteral("ASITIP"), QStringLiteral("CLIPRO"),
    QStringLiteral("NOMCLI"), QStringLiteral("CIFCLI"), QStringLiteral("FAC"),    QStringLiteral("TIPFAC"),
    QStringLiteral("CLAVE"),  QStringLiteral("ENMET"),  QStringLiteral("TRAINM"), QStringLiteral("INT340"),
    QStringLiteral("PROIVA"), QStringLiteral("BIVA1"),  QStringLiteral("BIVA2"),  QStringLiteral("BIVA3"),
    QStringLiteral("BIVA4"),  QStringLiteral("PIVA1"),  QStringLiteral("PIVA2"),  QStringLiteral("PIVA3"),
    QStringLiteral("PIVA4"),  QStringLiteral("CIVA1"),  QStringLiteral("CIVA2"),  QStringLiteral("CIVA3"),
    QStringLiteral("CIVA4"),  QStringLiteral("PREC1"),  QStringLiteral("PREC2"),  QStringLiteral("PREC3"),
    QStringLiteral("PREC4"),  QStringLiteral("CREC1"),  QStringLiteral("CREC2"),  QStringLiteral("CREC3"),
    QStringLiteral("CREC4"),  QStringLiteral("TIPRET"), QStringLiteral("BASRET"), QStringLiteral("PORRET"),
    QStringLiteral("CUORET"), QStringLiteral("TOTFAC")};

// The detail files copied, each into its buffer, with the columns taken.
struct TDetalleCopia {
  int Buffer;
  // Number of the stored file the rows are read from, as against Buffer, which is where they go on
  // screen.
  int Fichero;
  const char* Campos;
};
// LIN is not listed because CopiarDocumento puts it before these columns. The names serve both to
// read the source and to fill the buffer, so each must exist in both.
constexpr TDetalleCopia kDetallesCopia[] = {
    {kLineas, 7, "CTA,DEB,HAB,DES,ASITIP,CONTRA,DOB,JUS,TER"},
    {kAnalitica, 25, "CTA,GRU,SUB,IMPDEB,IMPHAB,TABREP,DOB,CLIPRO,JUS,CONTRA,DES"},
    {kJustificacion, 80, "CTA,ORG,PRO,IMP,SUB,DOB,CLIPRO,DEBHAB,JUS,CONTRA,DES,EST"},
    {kObras, 78, "CTA,SOC,OBR,IMP,DOB,JUS,DES,CAP,SUBCAP,TABLA"},
};

// The three keys together pick one entry; the same filter serves its header and its detail files.
TCadenaFiltro FiltroAsiento(const QString& Ejercicio, const QString& Serie, int Documento) {
  return {Igual(QStringLiteral("EJE"), Ejercicio), Igual(QStringLiteral("SER"), Serie),
          Igual(QStringLiteral("COD"), Documento)};
}

QString TextoLimpio(const QVariant& v) { return v.toString().trimmed(); }

}  // namespace

// ---- Search and copy ----

bool TF06::ElegirAsiento(bool Busqueda) {
  // The keys on screen are what the dialog proposes. They must be set before it is built, since it
  // takes the addresses of these members.
  BuscarEjercicio = Ejercicio->Text().trimmed();
  BuscarSerie = Serie->Text().trimmed();
  BuscarDocumento = 0;
  BuscaroCopiar = Busqueda;
  QPointer<TF06> yo(this);
  TF06A dialogo(this);
  const bool elegido = dialogo.Ejecutar();
  // The screen may have been closed while the dialog was open, and then no choice counts.
  return yo && elegido;
}

void TF06::BuscarAsiento() {
  QPointer<TF06> yo(this);
  // yo is tested again because ElegirAsiento also returns false when the screen is gone, and
  // nothing of it may be touched after that.
  if (!ElegirAsiento(true) || !yo) return;
  Ejercicio->setText(BuscarEjercicio);
  Serie->setText(BuscarSerie);
  Documento->setVe(BuscarDocumento);
  // Called once all three keys are in place, so the bar does not act on a mix of old and new ones.
  Barra1->SalidaCampoClave(3, Barra1);
}

void TF06::CopiarAsiento() {
  // Copying is only for an entry being inserted; on an existing one it would replace the header
  // and rows already there.
  if (!Barra1->Insertar) return;
  QPointer<TF06> yo(this);
  if (!ElegirAsiento(false) || !yo) return;
  CopiarDocumento(BuscarEjercicio, BuscarSerie, BuscarDocumento);
}

// Replaces the contents of the entry on screen with those of the source entry, keeping the keys
// typed. The header goes through the data controls and the detail rows through the bar's buffers.
void TF06::CopiarDocumento(const QString& EjercicioOrigen, const QString& SerieOrigen, int DocumentoOrigen) {
  QPointer<TF06> yo(this);
  const TCadenaFiltro origen = FiltroAsiento(EjercicioOrigen, SerieOrigen, DocumentoOrigen);
  const QList<TFilaDatos> cabecera =
      LeerFilasFicheroCampos(6, QStringLiteral("EJE,SER,COD"), kCamposCabecera.join(QLatin1Char(',')), 0, origen);
  // Leaving here, before any buffer is emptied, keeps what was typed when the source entry does
  // not exist.
  if (cabecera.isEmpty()) return;
  // Emptied first so that the copied rows replace those on screen; otherwise their line numbers
  // could clash. Buffers that are absent or not open are passed over.
  for (const auto& d : kDetallesCopia)
    if (TClientDataSet* b = Barra1->FicheroDetalle(d.Buffer); b && b->Active()) b->EmptyDataSet();

  // The header: the columns named, on the controls bound to them; the
  // date, the origin and the rest stay as typed.
  const TFilaDatos& h = cabecera.first();
  for (TControlDatos* c : ControlesDeDatos(*this, 1)) {
    const QString campo = c->Field().toUpper();
    // A control is left alone unless its column is both in the copy list and in the row read. The
    // list is in capitals, hence toUpper() above.
    if (campo.isEmpty() || !kCamposCabecera.contains(campo) || !h.contains(campo)) continue;
    QVariant v = h.value(campo);
    // Type 3 is not carried into the copy: 3 becomes 0, while 1 stays 1. The lines below follow
    // the same rule.
    if (campo == QLatin1String("ASITIP") && v.toInt() == 3) v = 0;
    // Only text is trimmed; numbers and dates keep their own type.
    if (v.typeId() == QMetaType::QString) v = TextoLimpio(v);
    c->setValor(v);
  }

  // The lines and rows under the new entry's keys, with their own numbers.
  const QString ejercicio = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  const qint64 documento = Documento->Ve();
  for (const auto& d : kDetallesCopia) {
    const QString campos = QStringLiteral("LIN,") + QLatin1String(d.Campos);
    const QList<TFilaDatos> filas =
        LeerFilasFicheroCampos(d.Fichero, QStringLiteral("EJE,SER,COD,LIN"), campos, 0, origen);
    TResultadoSQL r;
    // The order here must match the order in which each row is filled below. For kLineas that
    // makes 13 columns: three keys, LIN and the nine listed.
    r.Columnas = QStringList{QStringLiteral("EJE"), QStringLiteral("SER"), QStringLiteral("COD")} +
                 campos.split(QLatin1Char(','));
    for (const TFilaDatos& f : filas) {
      QVariantList fila{ejercicio, serie, documento};
      // Starts at 3 because positions 0 to 2 already hold the new entry's keys; position 3 is LIN,
      // taken from the source row.
      for (int i = 3; i < r.Columnas.size(); ++i) {
        const QString& c = r.Columnas.at(i);
        QVariant v = f.value(c);
        if (c == QLatin1String("ASITIP") && v.toInt() == 3) v = 0;
        if (v.typeId() == QMetaType::QString) v = TextoLimpio(v);
        fila << v;
      }
      r.Filas << fila;
    }
    Barra1->AnadirLineasDetalle(d.Buffer, r);
    // Checked after each buffer, since the next pass and the totals use members of the screen.
    if (!yo) return;
  }
  // Totals wait until all four buffers are filled, so they are worked out from the whole copy.
  ActualizarTotales();
  Barra1->setHayModificacion(true);
}

// ---- Account statement ----

void TF06::CerrarExtracto() {
  // Releases the statement held in the four members that BotonExtractoClick fills when it opens
  // one.
  CerrarExtractoConsulta(EntradaConsultaExtracto, FicheroExtracto, NumFicheroExtracto, DataSetAbierto);
}

bool TF06::LeerExtracto(TClientDataSet* Tabla) {
  // A 'D' entry sees the 'D' lines; an ordinary one leaves them out.
  const TCondicionesExtracto c =
      CondicionesExtracto(Ejercicio->Text(), Subcuenta->Text(), ParametrosActual().SaldoCuenta, Fecha->Vf(),
                          Doble->Text().trimmed() == QLatin1String("*"));
  // The callback reports progress as the row count and the date reached, and hands the result of
  // the message update back to the reader.
  return LeerExtractoSubcuenta(c, Tabla, [](int n, int Fecha) {
    return ActualizarMensajeProceso(QString::number(n) + QStringLiteral("  ") + FechaATexto(Fecha));
  });
}

void TF06::BotonExtractoClick() {
  // With no subaccount typed, a statement already open is left as it is.
  if (Subcuenta->Text().trimmed().isEmpty()) return;
  // The earlier statement goes first because the new one is opened into the same members, which
  // would otherwise lose track of it.
  CerrarExtracto();
  if (!AbrirExtractoConsulta(
          QStringLiteral("Extracto"),
          QStringLiteral("I_COD*,S5_EJE,S5_SER,I_DOC,I_FEC,S40_DES,S12_CONTRA,R_DEB,R_HAB,R_SAL,I_ASITIP,I_TIPINT"),
          EntradaConsultaExtracto, FicheroExtracto, NumFicheroExtracto, DataSetAbierto))
    return;
  QPointer<TF06> yo(this);
  // The screen is checked after the reading as well, because the lines below use its members.
  if (!LeerExtractoConsulta([this] { LeerExtracto(FicheroExtracto); }) || !yo) return;
  // Reading leaves the cursor wherever it ended, so it returns to the first row before the click
  // that shows the statement.
  FicheroExtracto->First();
  EntradaConsultaExtracto->ClickenBoton();
}
