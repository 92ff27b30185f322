/*
 * Reads the returns of one year, period, model and kind of document into a work table, and writes
 * the batch files from the rows left there. Function 11 empties and fills the table; function 1
 * reads the selection again from the screen, checks the rows and the folder, and only then writes.
 * Rows are identified by company and partner, joined in the same way when a line is stored and
 * when the cursor's line is asked for. Errors thrown by the reading and writing routines end as a
 * message on the screen.
 */
#include "tax/batch/P151.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "tax/PantallasModelos.h"
#include "tax/batch/FilaLote.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

// The entry's value is the position in this list, counted from 1, with 0 for no choice. A new
// order would change the number handed to the reader and the writer, and kModelo130 with it.
const QStringList kModelos{QStringLiteral("Modelo 111"), QStringLiteral("Modelo 115"), QStringLiteral("Modelo 123"),
                           QStringLiteral("Modelo 130"), QStringLiteral("Modelo 303")};

const QStringList kTipos{QStringLiteral("Positivas con adeudo en cuenta"), QStringLiteral("Declaraciones a domiciliar"),
                         QStringLiteral("Negativas o a devolver")};

// "Modelo 130" is the fourth text of kModelos.
constexpr int kModelo130 = 4;
// Position 5 of the period list is no period: it parts the options up to 4 from the monthly ones
// after it.
constexpr int kSeparador = 5;

// The kind of document is not tested here. Year 2014 and model 1 pass with period 4 or 6, but not
// with 0 or 5.
bool SeleccionCompleta(int Ano, int Periodo, int Modelo) {
  return Ano != 0 && Periodo != 0 && Modelo != 0 && Periodo != kSeparador;
}

}  // namespace

TF151::TF151(QWidget* Propietario) : TFormularioEmpresasClientes(Propietario) {
  setObjectName(QStringLiteral("F151"));
  setWindowTitle(QStringLiteral("Generación de modelos por lotes"));
  setTag(151);
  Ano = new TEntrada(this, this,
                     {.Name = QStringLiteral("Ano"), .Left = 10, .Top = 50, .Tipo = Entero, .LongitudEdit = 4,
                      .Obligatorio = true, .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 130,
                      .EdicionWidth = 50, .NoGrabar = true});
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 10, .Top = 78, .TipoEntrada = TeOpciones,
                          .Tipo = Entero, .Titulo = QStringLiteral("Periodo"), .TituloEsp = 130, .ComboWidth = 200,
                          .Items = OpcionesPeriodoLote(), .NoGrabar = true});
  Modelo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Modelo"), .Left = 10, .Top = 106, .TipoEntrada = TeOpciones,
                         .Tipo = Entero, .Titulo = QStringLiteral("Modelo"), .TituloEsp = 130, .ComboWidth = 200,
                         .Items = kModelos, .NoGrabar = true});
  TipoDocumentos = new TEntrada(this, this,
                                {.Name = QStringLiteral("TipoDocumentos"), .Left = 10, .Top = 134,
                                 .TipoEntrada = TeOpciones, .Tipo = Entero,
                                 .Titulo = QStringLiteral("Tipo de documentos"), .TituloEsp = 130, .ComboWidth = 260,
                                 .Items = kTipos, .NoGrabar = true});
  CampoEmpresa = CampoClaveOculto("CampoEmpresa", "EMP", false, 6);
  Socio = CampoClaveOculto("Socio", "SOC", true, 4);
  ConstruirMarco(BotonesFunciones({{1, QStringLiteral("Aeat*Generar ficheros de declaraciones y N.R.C.")},
                                   {11, QStringLiteral("Lupa*Leer Declaraciones")}}),
                 170, 760, 14,
                 {{QStringLiteral("EMP"), QStringLiteral("Empresa"), 70, Qt::AlignLeft},
                  {QStringLiteral("SOC"), QStringLiteral("Socio"), 50, Qt::AlignRight},
                  {QStringLiteral("CODADM"), QStringLiteral("Cod.Adm."), 70, Qt::AlignRight},
                  {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                  {QStringLiteral("NOMEMP"), QString(), 240, Qt::AlignLeft},
                  {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight},
                  {QStringLiteral("NRC"), QStringLiteral("N.R.C."), 170, Qt::AlignLeft}},
                 QStringLiteral("NRC151"), QString::fromLatin1(kDefinicionNRC151), {CampoEmpresa, Socio}, Periodo);
  Modelo->OnSalidaconCambio = [this](QObject*) { ModeloSalidaconCambio(); };
  Loaded();
}

void TF151::PrimeraVez() {
  PrimerPaso = true;
  Ano->setValor(ParametrosActual().AnoDefecto);
  Periodo->Foco();
}

// The separator keeps two keys apart that would otherwise read alike: "A1" with partner 23 and
// "A12" with partner 3 would both be "A123". LeerDeclaracionesLote builds its search key in the
// same form, so the two must change together.
QString TF151::ClaveLinea() const {
  const QString empresa = CampoEmpresa->Valor().toString().trimmed();
  if (empresa.isEmpty()) return QString();
  return empresa + QChar(0x00FF) + QString::number(Socio->Ve());
}

void TF151::Barra1Funcion(int Funcion) {
  if (Funcion == 11) LeerDeclaracionesLote();
  if (Funcion == 1) GenerarFicherosLote();
}

// With model 4 and period 6 the model goes back to 0. SeleccionCompleta then fails, so neither
// function goes on until a model is chosen again.
void TF151::ModeloSalidaconCambio() {
  if (Modelo->Ve() == kModelo130 && Periodo->Ve() > 4) {
    MensajeAviso(QStringLiteral("No se pueden generar datos del modelo 130 con periodo mensual"));
    Modelo->setValor(0);
    Modelo->Foco();
  }
}

void TF151::LeerDeclaracionesLote() {
  TAplicacion* a = ObtenerAplicacion();
  const int ano = Ano->Ve(), periodo = Periodo->Ve(), modelo = Modelo->Ve(), tipo = TipoDocumentos->Ve();
  if (!a || !FicheroTabla) return;
  if (!SeleccionCompleta(ano, periodo, modelo)) {
    MensajeAviso(QStringLiteral("Faltan datos para leer declaraciones"));
    return;
  }
  // Emptied before the reading starts, so after an error the user sees an empty table and not the
  // rows of another selection.
  VaciarTabla();
  QList<TOmision> omisiones;
  QList<TLineaLote> lineas;
  try {
    const TVentanaProceso ventana(QStringLiteral("Leyendo contabilidades"), false);
    // If this throws, the assignment never happens and lineas stays empty: the loop below does
    // nothing, yet the table and the omissions gathered so far are still shown. The window,
    // declared inside the try, is gone before the message appears.
    lineas = ::LeerDeclaracionesLote(*a, ano, periodo, modelo, tipo, omisiones);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  for (const TLineaLote& l : lineas) {
    // The key first, then the fields.
    if (BuscarClaveConsulta(FicheroTabla, l.Empresa + QChar(0x00FF) + QString::number(l.Socio))) {
      // A second line for the same company and partner overwrites the fields of the first, so each
      // pair has one row.
      FicheroTabla->Edit();
    } else {
      FicheroTabla->Insert();
      FicheroTabla->FieldByName(QStringLiteral("EMP"))->setAsString(l.Empresa);
      FicheroTabla->FieldByName(QStringLiteral("SOC"))->setAsInteger(l.Socio);
    }
    // Screen 88 fills its rows with this helper too, but its table has no NRC column, so the code
    // is written apart.
    EscribirFilaLote(FicheroTabla, l);
    FicheroTabla->FieldByName(QStringLiteral("NRC"))->setAsString(l.NRC);
    FicheroTabla->Post();
  }
  MostrarTabla();
  MostrarOmisiones(QStringLiteral("Contabilidades no incluidas en la lectura"), omisiones);
}

QList<TLineaLote> TF151::LineasTabla() const {
  QList<TLineaLote> l;
  RecorrerFilasModelo(FicheroTabla, [&l](const TFilaLineasModelo& f) {
    // The values fill TLineaLote by position. Two texts exchanged here would still compile and end
    // in each other's field.
    l.append({f.Texto("EMP"), f.Entero("SOC"), f.Texto("NIF"), f.Texto("NOMEMP"), f.Real("IMP"), f.Texto("NRC"),
              f.Texto("CCC"), f.Entero("CODADM"), f.Texto("LET")});
  });
  return l;
}

TResultadoLote TF151::GenerarFicherosLote() {
  TResultadoLote r;
  TAplicacion* a = ObtenerAplicacion();
  const int ano = Ano->Ve(), periodo = Periodo->Ve(), modelo = Modelo->Ve(), tipo = TipoDocumentos->Ve();
  if (!a) return r;
  if (!SeleccionCompleta(ano, periodo, modelo)) {
    MensajeAviso(QStringLiteral("Faltan datos para generar fichero"));
    return r;
  }
  const QList<TLineaLote> lineas = LineasTabla();
  // An empty list means that the rows pass. Otherwise the first text is the message and the second
  // its detail; value() gives an empty string when there is no second.
  if (const QStringList falta = ComprobarNRCLote(lineas, tipo); !falta.isEmpty()) {
    MensajeAviso(falta.value(0), falta.value(1));
    return r;
  }
  // Must come before the folder is read from the parameters below, so that a folder changed at
  // this question is the one used.
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return r;
  const TDatosLote d{ano, periodo, modelo, tipo, RutaPlataforma(ParametrosActual().RutaFicherosAEAT.trimmed())};
  try {
    const TVentanaProceso ventana(QStringLiteral("Generando ficheros de modelos y de N.R.C."), false);
    r = ::GenerarFicherosLote(*a, d, lineas);
  } catch (const ErrorPrograma& e) {
    // r was not assigned, so the caller gets the empty result, as after any refusal above.
    MensajeAviso(e.Mensaje());
    return r;
  }
  // The success message only when every line went in; otherwise the lines
  // left out, with the count of those written.
  if (r.Omitidas.isEmpty() && !r.Fichero.isEmpty()) {
    const QStringList m = MensajeFicherosLote(r);
    MensajeAviso(m.value(0), m.value(1));
  } else {
    MostrarOmisiones(QStringLiteral("Líneas no incluidas en los ficheros (escritas: %1)").arg(r.Escritas),
                     r.Omitidas);
  }
  return r;
}
