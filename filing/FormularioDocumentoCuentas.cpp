/*
 * Runs the screen that issues one period's certification or notes, the variant being chosen by a
 * description object. Reading the period loads its year, accounts format and proposed document
 * format; a toolbar button then loads the closing data and branches to the standard report or to
 * the Word document. AnoEjercicio, FechaFin, TipoEmision, Pyme and Resultado carry results between
 * those steps, so the period must be read before a button acts on it. No flag records that a
 * personalised document was made: the file's presence on disk selects the proposed format and
 * enables deletion.
 */
#include "filing/FormularioDocumentoCuentas.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DocumentosWord.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "filing/CamposEmision.h"
#include "filing/data/AnexoMemoria.h"
#include "filing/data/DocumentosCuentas.h"
#include "filing/data/EmisionCuentas.h"
#include "filing/data/ProcesosDocumentos.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Each text of the two screens: the certification's, the notes'.
struct TTextoDocumento {
  // A pointer to member names the description field that the row fills, so one loop assigns them
  // without a case for each text.
  QString TDescripcionDocumentoCuentas::*Campo;
  const char* Certificacion;
  const char* Memoria;
};

// A text field with no row here would stay an empty string on both screens.
const TTextoDocumento kTextos[] = {
    {&TDescripcionDocumentoCuentas::Titulo, "Generación de la certificación del acta", "Generación de la memoria"},
    {&TDescripcionDocumentoCuentas::Generacion, "Generación de certificación", "Generación de la Memoria"},
    {&TDescripcionDocumentoCuentas::Impresion, "Impresión de certificación", "Impresión de la Memoria"},
    {&TDescripcionDocumentoCuentas::Borrado, "Borrar certificación grabada", "Borrar Memoria grabada"},
    {&TDescripcionDocumentoCuentas::TituloFormato, "Tipo de Certificación", "Formato de Memoria"},
    {&TDescripcionDocumentoCuentas::Abriendo, "El programa accederá al documento de certificación ya generado",
     "El programa accederá al documento de memoria ya generado"},
    {&TDescripcionDocumentoCuentas::Pregunta, "No esta generado el Documento de Certificación del ejercicio",
     "No esta generado el documento de memoria del ejercicio"},
    {&TDescripcionDocumentoCuentas::Construyendo, "Construyendo fichero de certificación",
     "Construyendo fichero de memoria"},
    {&TDescripcionDocumentoCuentas::Confirmacion, "Confirme que desea borrar el documento de certificación existente",
     "Confirme que desea borrar el documento de memoria existente"},
};

TDescripcionDocumentoCuentas CrearDescripcion(bool Memoria) {
  TDescripcionDocumentoCuentas d;
  d.Pantalla = Memoria ? 170 : 163;
  d.Memoria = Memoria;
  // t.Campo is resolved first and d.* then reaches that member: with Memoria true, the first row
  // writes "Generación de la memoria" into d.Titulo. The literals hold accented letters, hence
  // fromUtf8.
  for (const TTextoDocumento& t : kTextos) d.*t.Campo = QString::fromUtf8(Memoria ? t.Memoria : t.Certificacion);
  return d;
}

// The place in the list is the function number that Barra1Funcion receives: the two empty entries
// hold places 3 and 4, so that deletion is number 5. The star separates the icon's name from the
// hint.
QStringList Botones(const TDescripcionDocumentoCuentas& D) {
  return BotonesFunciones({QStringLiteral("Adobe*") + D.Generacion, QStringLiteral("Listado*") + D.Impresion, QString(),
                           QString(), QStringLiteral("Borrado*") + D.Borrado});
}

}  // namespace

// Both descriptions are built on the first call and last until the program ends. The form keeps
// only a reference, so a description given to its constructor must outlive the form, as these do.
const TDescripcionDocumentoCuentas& DescripcionDocumentoCuentas(bool Memoria) {
  static const TDescripcionDocumentoCuentas certificacion = CrearDescripcion(false);
  static const TDescripcionDocumentoCuentas memoria = CrearDescripcion(true);
  return Memoria ? memoria : certificacion;
}

TFormularioDocumentoCuentas::TFormularioDocumentoCuentas(const TDescripcionDocumentoCuentas& Descripcion,
                                                         QWidget* Propietario)
    : TFormulario(Propietario), descripcion_(Descripcion) {
  setObjectName(QStringLiteral("F%1").arg(Descripcion.Pantalla));
  setWindowTitle(Descripcion.Titulo);
  setTag(Descripcion.Pantalla);
  resize(560, 190);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->move(8, 4);
  Periodo = CampoPeriodoEmision(this, 52, QStringLiteral("Periodo contable"), 150);
  // Disabled because the value is derived: LeerDatosPeriodo sets it, and Estandar reads it back to
  // tell RellenarCertificacion whether it is 2.
  FormatoCuentas = new TEntrada(this, this,
                                {.Name = QStringLiteral("FormatoCuentas"), .Left = 8, .Top = 84, .Barra = 1,
                                 .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Formato cuentas"),
                                 .TituloEsp = 150, .ComboWidth = 190,
                                 .Items = {QStringLiteral("Formato PYMES"), QStringLiteral("Formato Abreviado")},
                                 .Enabled = false});
  Formato = new TEntrada(this, this,
                         {.Name = QStringLiteral("Formato"), .Left = 8, .Top = 116, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = Descripcion.TituloFormato,
                          .TituloEsp = 150, .ComboWidth = 190,
                          .Items = {QStringLiteral("Formato estándar"), QStringLiteral("Formato personalizado")}});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(Descripcion), .CampoFoco = Periodo,
                   .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Formato->OnSalidaconCambio = [this](QObject*) { FormatoSalidaconCambio(); };
  // Sharing the exit handler makes the icons follow the choice at once, without waiting for the
  // field to be left.
  Formato->OnChange = [this](QObject*) { FormatoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  PrimerPaso = false;
  Loaded();
}

bool TFormularioDocumentoCuentas::event(QEvent* Evento) {
  // Read before the base class handles the event, so the test below sees the state from before
  // this activation. The first one is covered by PrimeraVez, which sets the currency itself.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada)
    if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  return r;
}

void TFormularioDocumentoCuentas::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // The currency is set on every call, but the period is proposed once: a second proposal would
  // overwrite the one the user has chosen.
  if (PrimerPaso) return;
  Periodo->setText(ParametrosActual().PeriodoAnterior.trimmed());
  LeerDatosPeriodo();
  PrimerPaso = true;
}

void TFormularioDocumentoCuentas::PeriodoSalidaconCambio() { LeerDatosPeriodo(); }

// Refreshes what depends on the period code. An empty code changes nothing, so the values of the
// last period read stay in the fields.
void TFormularioDocumentoCuentas::LeerDatosPeriodo() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  // Back to the default first, so that a value taken from the previous period's closing data does
  // not carry over to one that has none.
  TipoEmision = 1;
  if (LeerPeriodo(codigo)) {
    const TPartesFecha ini = DescomponerFecha(PeriodoActual().FechaInicial);
    DiaEjercicio = ini.Dia;
    MesEjercicio = ini.Mes;
    AnoEjercicio = ini.Ano;
    FechaFin = PeriodoActual().FechaFinal;
  }
  int formato = 0;
  const TFormatoCierre cierre = LeerFormatoCierre(codigo);
  if (cierre.Formato != 0) formato = cierre.Formato;
  if (!descripcion_.Memoria && cierre.Presentacion != 0) TipoEmision = cierre.Presentacion;
  const TParametrosActual& p = ParametrosActual();
  // Zero means not set, and the first non-zero source wins: the period's closing format, then
  // FormatoLibros, then TipoPlan. With a closing format of 0 and FormatoLibros at 2, the field
  // shows 2 and TipoPlan is not looked at.
  if (formato == 0) formato = p.FormatoLibros;
  if (formato == 0) formato = p.TipoPlan;
  FormatoCuentas->setValor(formato);
  // Options count from 1, so an existing document proposes "Formato personalizado" and its absence
  // "Formato estándar".
  Formato->setValor(ExisteDocumentoPersonalizado() ? 2 : 1);
  // Called directly so that the icons are right for the new period even when the format keeps the
  // same value.
  FormatoSalidaconCambio();
}

// Button 1 shows which program will open the result. Button 5 needs both the personalised format
// and an existing file, since the standard report leaves nothing for it to delete.
void TFormularioDocumentoCuentas::FormatoSalidaconCambio() {
  if (Formato->Valor().toInt() == 1) {
    Barra1->SacarGraficoIcono(1, QStringLiteral("Adobe"));
    Barra1->DesactivarIcono(5);
  } else {
    Barra1->SacarGraficoIcono(1, QStringLiteral("Word"));
    if (ExisteDocumentoPersonalizado()) Barra1->ActivarIcono(5);
    else Barra1->DesactivarIcono(5);
  }
}

QString TFormularioDocumentoCuentas::DocumentoGenerado() const {
  const QString nombre = NombreDocumentoPersonalizado(descripcion_.Memoria, Periodo->Valor().toString().trimmed());
  // An empty name must give an empty path: joined to the folder, it would give the folder itself.
  // Callers treat the empty path as no document.
  return nombre.isEmpty() ? QString() : QDir(CarpetaDocumentosCuentas()).filePath(nombre);
}

bool TFormularioDocumentoCuentas::ExisteDocumentoPersonalizado() const {
  const QString f = DocumentoGenerado();
  return !f.isEmpty() && QFileInfo(f).isFile();
}

// Deletion is handled before the period and year checks, so it also works for a year the program
// cannot issue. Buttons 1 and 2 differ only in the standard format; in the personalised one both
// open the document.
void TFormularioDocumentoCuentas::Barra1Funcion(int Funcion) {
  if (Funcion == 5) {
    // Must run before the period is cleared, because the path of the file is built from that
    // field.
    BorrarDocumentoPersonalizado();
    Periodo->setValor(QString());
    Barra1->DesactivarIcono(5);
    Periodo->Foco();
    return;
  }
  if (Funcion != 1 && Funcion != 2) return;
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  // The limit itself is accepted: with AnoCuentas at 2023, a 2023 period goes on and a 2024 one
  // stops here.
  if (AnoEjercicio > DatosPrincipal().AnoCuentas) {
    MensajeAviso(QStringLiteral("El programa no está actualizado para emitir el Depósito de Cuentas"),
                 QStringLiteral("del ejercicio ") + QString::number(AnoEjercicio));
    return;
  }
  // The period's closing data, whatever the format: the format and the
  // result choose the program's template of a personalised document too.
  const QString codigo = Periodo->Valor().toString().trimmed();
  const TDatosDocumentoCuentas d = LeerDatosDocumentoCuentas(codigo);
  // Only format 2 turns Pyme off; 0 (nothing recorded), 1 and any other value leave it on.
  // Estandar and GenerarDocumentoPersonalizado both depend on this being set first.
  Pyme = LeerFormatoCierre(codigo).Formato != 2;
  Resultado = d.Situacion[0];
  // A warning only: the document is still issued with the dates that are there.
  if (!descripcion_.Memoria && FaltanFechasCertificacion(d))
    MensajeAviso(QStringLiteral("Alguna de la fechas de la certificación no ha sido grabada"),
                 QStringLiteral("en el apartado de configuración de datos anuales"));
  if (Formato->Valor().toInt() == 1) Estandar(Funcion, d);
  else AbrirDocumentoPersonalizado();
}

void TFormularioDocumentoCuentas::Estandar(int Funcion, const TDatosDocumentoCuentas& d) {
  const QString proyecto = PaqueteAnexo(AnoEjercicio, Pyme ? 1 : 2).Paquete;
  // The report's files must be available before the pages are filled, so a failed check ends the
  // run with nothing produced.
  if (!ComprobarDescarga(proyecto)) {
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
    return;
  }
  QString informe;
  QStringList paginas;
  if (descripcion_.Memoria) {
    informe = QStringLiteral("Memoria");
    paginas = RellenarMemoria(d, proyecto, AnoEjercicio, false, {});
  } else {
    informe = RellenarCertificacion(d, proyecto, AnoEjercicio, TipoEmision, d.Paginas, FechaFin,
                                    FormatoCuentas->Valor().toInt() == 2);
    paginas << QStringLiteral("Pagina1");
  }
  // Both buttons share the filling above and part here. The listing needs just the page names,
  // joined with commas.
  if (Funcion == 2) {
    ProcesarInformeRave(3, informe, paginas.join(QLatin1Char(',')));
    return;
  }
  const QString titulo = descripcion_.Titulo + QLatin1Char(' ') + QString::number(AnoEjercicio);
  // The parameter is a list separated by semicolons: pages, e-mail, the title twice, and a name.
  // For a 2023 certification it starts with "Pagina1" and ends with "CERTIFICACION2023".
  ProcesarInformeRave(4, informe,
                      paginas.join(QLatin1Char(',')) + QLatin1Char(';') + ParametrosActual().EMail + QLatin1Char(';') +
                          titulo + QLatin1Char(';') + titulo + QLatin1Char(';') +
                          (descripcion_.Memoria ? QStringLiteral("MEMORIA") : QStringLiteral("CERTIFICACION")) +
                          QString::number(AnoEjercicio));
}

// An existing document is reopened and not generated again, so changes typed into it survive.
// Generation runs only after the question is accepted, and button 5 is enabled only if it
// succeeds.
void TFormularioDocumentoCuentas::AbrirDocumentoPersonalizado() {
  if (ExisteDocumentoPersonalizado()) {
    TWord word = AbrirWord();
    if (!word) {
      MensajeAviso(QStringLiteral("Para realizar este proceso es necesario el procesador de textos WORD"));
      return;
    }
    MensajeAviso(descripcion_.Abriendo);
    if (!AbrirDocumentoWord(word, DocumentoGenerado())) MostrarWord(word);
    return;
  }
  if (Confirmar(descripcion_.Pregunta, QStringLiteral("¿Desea generarlo a partir de la plantilla asignada?"), true) &&
      GenerarDocumentoPersonalizado())
    Barra1->ActivarIcono(5);
}

// Relies on AnoEjercicio, Pyme and Resultado as Barra1Funcion has just set them, since they choose
// the template along with the user's own one.
bool TFormularioDocumentoCuentas::GenerarDocumentoPersonalizado() {
  const QString destino = DocumentoGenerado();
  const QString codigo = Periodo->Valor().toString().trimmed();
  const QString usuario = descripcion_.Memoria ? PlantillaMemoriaUsuario() : ParametrosActual().PlantillaCertificacion;
  const QString plantilla = PlantillaDocumentoCuentas(descripcion_.Memoria, AnoEjercicio, Pyme, Resultado, usuario);
  TGeneracionDocumento r;
  {
    // The inner block destroys the progress window before the messages below appear. An empty
    // destination skips generation and is reported like a missing template.
    TVentanaProceso proceso(descripcion_.Construyendo, false);
    r = destino.isEmpty() ? TGeneracionDocumento::SinPlantilla
                          : GenerarDocumentoCuentas(descripcion_.Memoria, plantilla, destino, codigo, AnoEjercicio,
                                                    [](const QString& Paso) { ActualizarMensajeProceso(Paso); });
  }
  if (r == TGeneracionDocumento::SinPlantilla) {
    MensajeAviso(QStringLiteral("No existe el fichero de plantilla indicado"));
    return false;
  }
  if (r == TGeneracionDocumento::Error) {
    MensajeAviso(QStringLiteral("Se ha producido un error al intentar generar el fichero"));
    return false;
  }
  TWord word = AbrirWord();
  if (!AbrirDocumentoWord(word, destino)) MostrarWord(word);
  return true;
}

void TFormularioDocumentoCuentas::BorrarDocumentoPersonalizado() {
  // Tested first so that no confirmation is asked when there is nothing to delete.
  if (!ExisteDocumentoPersonalizado()) return;
  if (!Confirmar(descripcion_.Confirmacion, QString(), false)) return;
  // Only the period's own document, inside the documents folder.
  QFile::remove(DocumentoGenerado());
}
