/*
 * Gathers returns into a work table and writes from it the file that asks a bank for their payment
 * codes. The reading takes year, period, bank and model from the screen; the writing adds the
 * process date and the presenter's N.I.F., and uses the rows that remain in the table. A row is
 * known by company, partner and model, since one reading can cover several models. Each step makes
 * its checks before it touches the table or the folder, and a refusal leaves both as they were.
 */
#include "tax/batch/P88.h"

#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "tax/PantallasModelos.h"
#include "tax/batch/FilaLote.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

const QStringList kModelos{QStringLiteral("Todos"),      QStringLiteral("Modelo 111"), QStringLiteral("Modelo 115"),
                           QStringLiteral("Modelo 123"), QStringLiteral("Modelo 130"), QStringLiteral("Modelo 303")};

// The company code is 6 wide: a shorter column would cut "EMP123" and the
// line would name another company.
const QString kDefinicionTabla =
    QStringLiteral("S6_EMP*,I_SOC*,I_NUMMOD*,S14_NIF,S40_NOMEMP,R_IMP,S20_CCC,I_CODADM,S4_LET");

}  // namespace

TF88::TF88(QWidget* Propietario) : TFormularioEmpresasClientes(Propietario) {
  setObjectName(QStringLiteral("F88"));
  setWindowTitle(QStringLiteral("Gestión de N.R.C."));
  setTag(88);
  Ano = new TEntrada(this, this,
                     {.Name = QStringLiteral("Ano"), .Left = 10, .Top = 50, .Tipo = Entero, .LongitudEdit = 4,
                      .Obligatorio = true, .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 120,
                      .EdicionWidth = 50, .NoGrabar = true});
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 10, .Top = 78, .TipoEntrada = TeOpciones,
                          .Tipo = Entero, .Titulo = QStringLiteral("Periodo"), .TituloEsp = 120, .ComboWidth = 180,
                          .Items = OpcionesPeriodoLote(), .NoGrabar = true});
  Modelo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Modelo"), .Left = 10, .Top = 106, .TipoEntrada = TeOpciones,
                         .Tipo = Entero, .Titulo = QStringLiteral("Modelo"), .TituloEsp = 120, .ComboWidth = 180,
                         .Items = kModelos, .NoGrabar = true});
  Banco = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Banco"),
                                .Left = 10,
                                .Top = 134,
                                .NoGrabar = true,
                                .FicheroSalida = 913,
                                .CampoEntrada1 = QStringLiteral("COD"),
                                .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD(60/Entidad),NOM(300/Denominación)"),
                                .Tipo = ecEntero,
                                .Ceros = true,
                                .LongitudEdit = 4,
                                .Titulo = QStringLiteral("Entidad"),
                                .TituloEsp = 120,
                                .WidthEntrada = 50,
                                .WidthSalida = 260});
  FechaCargo = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaCargo"), .Left = 10, .Top = 162,
                             .TipoEntrada = TeFechaCalendar, .Tipo = Fecha, .Titulo = QStringLiteral("Fecha proceso"),
                             .TituloEsp = 120, .NoGrabar = true});
  NIFPresentador = new TEntrada(this, this,
                                {.Name = QStringLiteral("NIFPresentador"), .Left = 10, .Top = 190,
                                 .LongitudEdit = 9, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F. presentador"),
                                 .TituloEsp = 120, .EdicionWidth = 90, .NoGrabar = true});
  CampoEmpresa = CampoClaveOculto("CampoEmpresa", "EMP", false, 6);
  Socio = CampoClaveOculto("Socio", "SOC", true, 4);
  // Third part of the row's key. The three hidden fields are given to ConstruirMarco in the order
  // of the key columns: company, partner, model.
  NumeroModelo = CampoClaveOculto("NumeroModelo", "NUMMOD", true, 4);
  ConstruirMarco(BotonesFunciones({{1, QStringLiteral("Aeat*Generar fichero de petición de N.R.C.")},
                                   {11, QStringLiteral("Lupa*Leer Declaraciones")}}),
                 224, 760, 14,
                 {{QStringLiteral("EMP"), QStringLiteral("Empresa"), 70, Qt::AlignLeft},
                  {QStringLiteral("SOC"), QStringLiteral("Socio"), 50, Qt::AlignRight},
                  {QStringLiteral("CODADM"), QStringLiteral("Cod.Adm."), 70, Qt::AlignRight},
                  {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                  {QStringLiteral("NOMEMP"), QString(), 290, Qt::AlignLeft},
                  {QStringLiteral("NUMMOD"), QStringLiteral("Modelo"), 60, Qt::AlignRight},
                  {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight}},
                 QStringLiteral("NRC088"), kDefinicionTabla, {CampoEmpresa, Socio, NumeroModelo}, Periodo);
  Loaded();
}

void TF88::PrimeraVez() {
  PrimerPaso = true;
  Ano->setValor(ParametrosActual().AnoDefecto);
  Modelo->setValor(1);
  FechaCargo->setValor(FechaHoy());
  Periodo->Foco();
}

// Company "EMP123" with partner 2 and model 5 gives the three parts with U+00FF between them. A
// blank company means that no line is under the cursor, and gives an empty key. The search in
// LeerDeclaracionesNRC joins its parts in the same way.
QString TF88::ClaveLinea() const {
  const QString empresa = CampoEmpresa->Valor().toString().trimmed();
  if (empresa.isEmpty()) return QString();
  const QChar y(0x00FF);
  return empresa + y + QString::number(Socio->Ve()) + y + QString::number(NumeroModelo->Ve());
}

void TF88::Barra1Funcion(int Funcion) {
  if (Funcion == 11) LeerDeclaracionesNRC();
  if (Funcion == 1) GenerarFichero();
}

void TF88::LeerDeclaracionesNRC() {
  TAplicacion* a = ObtenerAplicacion();
  const int ano = Ano->Ve(), periodo = Periodo->Ve(), banco = Banco->Ve(), modelo = Modelo->Ve();
  // The tests run from left to right, so the data check is not made without an application and a
  // table. A refusal returns before VaciarTabla, and the rows already read stay.
  if (!a || !FicheroTabla || !ComprobarDatosLecturaNRC(ano, periodo, banco, modelo)) return;
  VaciarTabla();
  QList<TOmision> omisiones;
  QList<TLineaSolicitudNRC> lineas;
  try {
    const TVentanaProceso ventana(QStringLiteral("Leyendo contabilidades"), false);
    // The last argument is called back with a company and puts its code and name in the process
    // message, so the window is opened first.
    lineas = ::LeerDeclaracionesNRC(*a, ano, periodo, banco, modelo, omisiones, [](const TEmpresaRegistro& e) {
      ActualizarMensajeProceso(e.Codigo + QLatin1Char(' ') + e.Nombre);
    });
  } catch (const ErrorPrograma& e) {
    // Only the message is given here and the method goes on: lineas is still empty, so the table
    // is shown with no rows, followed by the omissions noted before the error.
    MensajeAviso(e.Mensaje());
  }
  for (const TLineaSolicitudNRC& l : lineas) {
    // The key first: a line already there is kept, and its fields set.
    if (BuscarClaveConsulta(FicheroTabla, l.Empresa + QChar(0x00FF) + QString::number(l.Socio) + QChar(0x00FF) +
                                              QString::number(l.Modelo))) {
      // Reached when the reading gives the same company, partner and model twice: the later line
      // replaces the data of the earlier one and no second row appears.
      FicheroTabla->Edit();
    } else {
      FicheroTabla->Insert();
      // The three key fields are written only for a new row; an edited one already holds them, as
      // it was found by them.
      FicheroTabla->FieldByName(QStringLiteral("EMP"))->setAsString(l.Empresa);
      FicheroTabla->FieldByName(QStringLiteral("SOC"))->setAsInteger(l.Socio);
      FicheroTabla->FieldByName(QStringLiteral("NUMMOD"))->setAsInteger(l.Modelo);
    }
    EscribirFilaLote(FicheroTabla, l);
    FicheroTabla->Post();
  }
  MostrarTabla();
  MostrarOmisiones(QStringLiteral("Contabilidades no incluidas en la lectura"), omisiones);
}

QList<TLineaSolicitudNRC> TF88::LineasTabla() const {
  QList<TLineaSolicitudNRC> l;
  RecorrerFilasModelo(FicheroTabla, [&l](const TFilaLineasModelo& f) {
    // Filled by position, in the order in which TLineaSolicitudNRC declares its fields.
    // Neighbouring texts such as NIF and NOMEMP could be exchanged without a compiler error.
    l.append({f.Texto("EMP"), f.Entero("SOC"), f.Entero("NUMMOD"), f.Texto("NIF"), f.Texto("NOMEMP"), f.Real("IMP"),
              f.Texto("CCC"), f.Entero("CODADM"), f.Texto("LET")});
  });
  return l;
}

// Nothing is written until the data, the rows and the folder have been accepted in turn. Each
// refusal gives an empty name, which callers can take as no file.
QString TF88::GenerarFichero() {
  TDatosSolicitudNRC d;
  d.Ano = Ano->Ve();
  d.Periodo = Periodo->Ve();
  d.Banco = Banco->Ve();
  d.Modelo = Modelo->Ve();
  d.FechaCargo = FechaCargo->Valor().toInt();
  d.NIFPresentador = NIFPresentador->Valor().toString().trimmed();
  // Runs before Ruta is set, so this check cannot count on the folder; that has its own question
  // further down.
  if (!ComprobarDatosSolicitudNRC(d)) return QString();
  const QList<TLineaSolicitudNRC> lineas = LineasTabla();
  // Looks at the rows as they stand now, after any the user dropped. It comes before the folder
  // question, so the user is not asked about a folder for a file that cannot be made.
  if (const QStringList falta = ComprobarCodigosAdministracion(lineas); !falta.isEmpty()) {
    MensajeAviso(falta.value(0), falta.value(1));
    return QString();
  }
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return QString();
  // Read after the question above, so a folder changed there is the one that counts.
  d.Ruta = RutaPlataforma(ParametrosActual().RutaFicherosAEAT.trimmed());
  QString fichero;
  try {
    const TVentanaProceso ventana(QStringLiteral("Generando fichero de solicitud de N.R.C."), false);
    // Assigned inside the try but declared outside it, because the name is needed for the final
    // message once the process window is gone.
    fichero = GenerarFicheroSolicitudNRC(d, lineas);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return QString();
  }
  MensajeAviso(QStringLiteral("Se ha generado con éxito el fichero de solicitudes de N.R.C."), fichero);
  return fichero;
}
