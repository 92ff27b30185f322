/*
 * Runs the annual summary on two bars, the first for the return and the second for its lines, with
 * the return's totals kept in hidden fields. Once a key is read, Barra1DespuesdeLeer applies the
 * rules of the year and, for a new return, offers the calculation, which puts its lines in the
 * line buffer. CalcularTotales180 sums that buffer again after the calculation, after changes to
 * amounts, on new or deleted lines and before a save. Buttons and panels check the key before they
 * print or, through GenerarSalida, produce the return.
 */
#include "tax/withholding/FormularioModelo180.h"

#include <QDate>
#include <QGroupBox>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/CalculoModelo180.h"
#include "tax/data/withholding/Fichero180.h"

namespace {

constexpr int kAncho = 940;
constexpr int kAlto = 620;
constexpr int kAnchoBarra = 39;


// These 28 names are matched by position with the values listed in CalcularModelo180, so a column
// added, removed or moved here needs the same change there. The columns DEV and NIFREP, which the
// screen also edits, are not among them and get no value from the calculation.
const QString kColumnas = QStringLiteral(
    "ANO,TIPDEC,LIN,NIF,NOM,PRO,MOD,BAS,PORRET,RET,SIT,REFCAT,TIPVIA,DIRVIA,TIPNUM,NUMVIA,CALNUM,BLO,PORTAL,ESCVIA,"
    "PISVIA,PUEVIA,POS,CODMUN,COMPLE,POB,MUNI,PROINM");

}  // namespace

TFModelo180::TFModelo180(QWidget* Propietario) : TFResumenModelo(Propietario) {
  setObjectName(QStringLiteral("F98"));
  setWindowTitle(QStringLiteral("Modelo 180"));
  setTag(98);
  resize(kAncho, kAlto);

  CrearInformesResumen(180, 417);
  Informe1->Cabecera = CabeceraLineasRetencion();
  Informe3 = new TInforme(this);
  Informe3->setObjectName(QStringLiteral("Informe3"));
  Informe3->Nombre = QStringLiteral("Informe de errores modelo 180");
  Informe3->Titulo = Informe3->Nombre;
  Informe3->TamanoLetra = 7;

  CrearBarrasResumen(kAnchoBarra);
  CrearClaveResumen(QStringLiteral("TIPDEC"),
                    {QStringLiteral("Ordinaria"), QStringLiteral("Complementaria"), QStringLiteral("Sustitutiva")},
                    QStringLiteral("FECEMI"), QStringLiteral("Fecha emisión"));
  Anterior = CampoAnteriorModelo(this);
  // Makes a field that is never shown or typed in and only carries a value to a column, of the
  // return on bar 1 or of the line on bar 2. They can all share one position because none is
  // visible.
  auto oculto = [this](const char* Nombre, const char* Columna, TEntradaTipo Clase, int Barra) {
    return new TEntrada(this, this,
                        {.Name = QLatin1String(Nombre), .Left = 700, .Top = 72, .Barra = Barra,
                         .TipodeBarra = Barra == 2 ? Detalle : Maestro, .Field = QLatin1String(Columna), .Tipo = Clase,
                         .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 40, .Enabled = false,
                         .Visible = false});
  };
  FechaGrabacion = oculto("FechaGrabacion", "FECGRA", TEntradaTipo::Fecha, 1);
  TotalPerceptores = oculto("TotalPerceptores", "PER", Entero, 1);
  TotalBase = oculto("TotalBase", "BAS", TEntradaTipo::Importe, 1);
  TotalRetenciones = oculto("TotalRetenciones", "RET", TEntradaTipo::Importe, 1);
  Empresa = new TEntrada(this, this,
                         {.Name = QStringLiteral("Empresa"), .Left = 700, .Top = 72, .Tipo = Entero,
                          .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 40, .Enabled = false,
                          .Visible = false});
  // The checks made before listing or producing output refuse a company of 0, so this fixed value
  // is what lets them pass.
  Empresa->setValor(1);
  CrearPanelesResumen();
  CrearTablaResumen(kAncho, kAnchoBarra);
  Tabla1->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre"), 280, Qt::AlignLeft},
                      {QStringLiteral("PRO"), QStringLiteral("Provincia"), 70, Qt::AlignRight},
                      {QStringLiteral("MOD"), QStringLiteral("Modalidad"), 75, Qt::AlignRight},
                      {QStringLiteral("BAS"), QStringLiteral("Base"), 100, Qt::AlignRight},
                      {QStringLiteral("PORRET"), QStringLiteral("%"), 50, Qt::AlignRight},
                      {QStringLiteral("RET"), QStringLiteral("Retención"), 100, Qt::AlignRight},
                      {QStringLiteral("DEV"), QStringLiteral("Año Devengo"), 80, Qt::AlignRight}});

  EjercicioDetalle = oculto("EjercicioDetalle", "ANO", Entero, 2);
  TipoDetalle = oculto("TipoDetalle", "TIPDEC", Entero, 2);
  LineaDetalle = oculto("LineaDetalle", "LIN", Entero, 2);
  auto consulta = [this](QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top, int Fichero,
                      int Tipo, TEntradaConsultaTipo Clase, int Longitud, const QString& Titulo, int Esp, int Entrada,
                      int Salida, bool Ultimo = false) {
    // Codes are filled with zeros only for whole numbers of length 5, which here means
    // CodMunicipio; the two-digit provinces are left as typed. Text codes are put in capitals.
    PropiedadesEntradaConsulta p{
        .Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 2, .Field = QLatin1String(Columna),
        .TipodeBarra = Detalle, .UltimoDetalle = Ultimo, .FicheroSalida = Fichero,
        .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
        .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"), .Tipo = Clase,
        .Ceros = Clase == ecEntero && Longitud == 5, .Mayusculas = Clase == ecTexto, .LongitudEdit = Longitud,
        .Titulo = Titulo, .TituloEsp = Esp, .WidthEntrada = Entrada, .WidthSalida = Salida};
    // With a Tipo the lookup has a key of two parts: TIP is fixed to that number and the user
    // types only COD. EntradaConsulta2, for example, searches file 919 with TIP 1. With 0, as for
    // CodMunicipio, COD alone is the key.
    if (Tipo != 0) {
      p.CampoEntrada1 = QStringLiteral("TIP");
      p.CampoEntrada2 = QStringLiteral("COD");
      p.EntradaSegundaValor = QString::number(Tipo);
    }
    return new TEntradaConsulta(this, Padre, p);
  };

  constexpr int l1 = 320, l2 = 348, l3 = 376;
  NIF = TextoLinea(this, "NIF", "NIF", 8, l1, QStringLiteral("N.I.F."), 50, 14, 120, true);
  Representante =
      TextoLinea(this, "Representante", "NIFREP", 200, l1, QStringLiteral("N.I.F. Representante"), 130, 14, 120);
  Entrada1 = TextoLinea(this, "Entrada1", "NOM", 470, l1, QStringLiteral("Nombre"), 55, 40, 290, true);
  EntradaConsulta2 = consulta(this, "EntradaConsulta2", "PRO", 8, l2, 919, 1, ecEntero, 2,
                              QStringLiteral("Provincia"), 65, 35, 150);
  Modalidad = CampoLinea(this, {.Name = QStringLiteral("Modalidad"), .Left = 300, .Top = l2, .TipoEntrada = TeOpciones,
                                .Field = QStringLiteral("MOD"), .Tipo = Entero, .TabladeOpciones = 7,
                                .Titulo = QStringLiteral("Modalidad"), .TituloEsp = 75, .ComboWidth = 120});
  AnoDevengo = CampoLinea(this, {.Name = QStringLiteral("AnoDevengo"), .Left = 520, .Top = l2,
                                 .Field = QStringLiteral("DEV"), .Tipo = Entero, .LongitudEdit = 4,
                                 .Titulo = QStringLiteral("Año devengo"), .TituloEsp = 80, .EdicionWidth = 50});
  Base = CampoLinea(this, {.Name = QStringLiteral("Base"), .Left = 8, .Top = l3, .Field = QStringLiteral("BAS"),
                           .Tipo = TEntradaTipo::Importe, .Titulo = QStringLiteral("Base"), .TituloEsp = 50,
                           .EdicionWidth = 100});
  Porcentaje = CampoLinea(this, {.Name = QStringLiteral("Porcentaje"), .Left = 180, .Top = l3,
                                 .Field = QStringLiteral("PORRET"), .Tipo = Numero, .LongitudEdit = 6,
                                 .Titulo = QStringLiteral("% Retención"), .TituloEsp = 85, .EdicionWidth = 60});
  Retencion = CampoLinea(this, {.Name = QStringLiteral("Retencion"), .Left = 350, .Top = l3,
                                .Field = QStringLiteral("RET"), .Tipo = TEntradaTipo::Importe,
                                .Titulo = QStringLiteral("Retención"), .TituloEsp = 70, .EdicionWidth = 100});

  DatosInmueble = new QGroupBox(QStringLiteral("Datos del inmueble"), this);
  DatosInmueble->setObjectName(QStringLiteral("DatosInmueble"));
  DatosInmueble->setGeometry(8, 410, 920, 52);
  Entrada2 = CampoLinea(
      DatosInmueble,
      {.Name = QStringLiteral("Entrada2"), .Left = 8, .Top = 20, .TipoEntrada = TeOpciones,
       .Field = QStringLiteral("SIT"), .Tipo = Entero, .Titulo = QStringLiteral("Situación inmueble"),
       .TituloEsp = 130, .ComboWidth = 420,
       .Items = {QStringLiteral("Inmueble de cualquier punto de España, excepto País Vasco y Navarra"),
                 QStringLiteral("Inmueble situado en el País Vasco o Navarra"),
                 QStringLiteral("Inmueble en las situaciones anteriores pero sin referencia catastral")}});
  Entrada3 =
      TextoLinea(DatosInmueble, "Entrada3", "REFCAT", 575, 20, QStringLiteral("Referencia catastral"), 130, 20, 180);

  DireccionInmueble = new QGroupBox(QStringLiteral("Dirección del inmueble"), this);
  DireccionInmueble->setObjectName(QStringLiteral("DireccionInmueble"));
  DireccionInmueble->setGeometry(8, 468, 920, 136);
  QWidget* d = DireccionInmueble;
  TipodeVia = consulta(d, "TipodeVia", "TIPVIA", 8, 20, 920, 2, ecTexto, 5, QStringLiteral("Tipo de vía"), 75, 50, 1);
  DomicilioSocio = TextoLinea(d, "DomicilioSocio", "DIRVIA", 180, 20, QStringLiteral("Domicilio"), 65, 40, 260);
  Entrada6 = TextoLinea(d, "Entrada6", "TIPNUM", 520, 20, QStringLiteral("Numeración"), 75, 3, 40);
  DirNumeroSocio = TextoLinea(d, "DirNumeroSocio", "NUMVIA", 650, 20, QStringLiteral("Nº"), 25, 4, 45);
  Entrada7 = TextoLinea(d, "Entrada7", "CALNUM", 735, 20, QStringLiteral("Calificador"), 70, 3, 40);
  Entrada4 = TextoLinea(d, "Entrada4", "BLO", 8, 48, QStringLiteral("Bloque"), 50, 3, 40);
  Entrada5 = TextoLinea(d, "Entrada5", "PORTAL", 115, 48, QStringLiteral("Portal"), 45, 3, 40);
  DirEscaleraSocio = TextoLinea(d, "DirEscaleraSocio", "ESCVIA", 215, 48, QStringLiteral("Esc."), 35, 3, 40);
  DirPisoSocio = TextoLinea(d, "DirPisoSocio", "PISVIA", 305, 48, QStringLiteral("Piso"), 35, 3, 40);
  DirPuertaSocio = TextoLinea(d, "DirPuertaSocio", "PUEVIA", 395, 48, QStringLiteral("Pta."), 35, 3, 40);
  Entrada10 =
      TextoLinea(d, "Entrada10", "COMPLE", 485, 48, QStringLiteral("Complemento a la dirección"), 175, 40, 250);
  Poblacion = TextoLinea(d, "Poblacion", "POB", 8, 76, QStringLiteral("Población"), 70, 30, 230);
  Municipio = TextoLinea(d, "Municipio", "MUNI", 325, 76, QStringLiteral("Municipio"), 70, 30, 200);
  CodMunicipio = consulta(d, "CodMunicipio", "CODMUN", 610, 76, 911, 0, ecEntero, 5, QStringLiteral("Cód."), 35, 60, 1);
  Postal = CampoLinea(d, {.Name = QStringLiteral("Postal"), .Left = 8, .Top = 104, .Ceros = true,
                          .Field = QStringLiteral("POS"), .Tipo = Entero, .LongitudEdit = 5,
                          .Titulo = QStringLiteral("C. postal"), .TituloEsp = 65, .EdicionWidth = 60});
  // Marked as the last field of the line. ReglasEjercicio passes that role to Retencion for the
  // years in which this box is hidden.
  Provincia = consulta(d, "Provincia", "PROINM", 150, 104, 919, 1, ecEntero, 2, QStringLiteral("Provincia"), 65, 35,
                       150, true);

  // LineaDetalle is handed over here, so it must already have been created.
  ConectarResumen(180, 416, 417, LineaDetalle);

  Barra2->OnNuevo = [this](QObject*) { CalcularTotales180(); };
  Barra2->OnDespuesdeBorrar = [this](QObject*) { CalcularTotales180(); };
  Base->OnSalidaconCambio = [this](QObject*) { BaseSalidaconCambio(); };
  Porcentaje->OnSalidaconCambio = [this](QObject*) { BaseSalidaconCambio(); };
  // A withholding typed by hand is only added up, not worked out again, so it stands until the
  // base or the percentage changes.
  Retencion->OnSalidaconCambio = [this](QObject*) { CalcularTotales180(); };
  // Tied to leaving the field rather than to a change, so the year is checked even if the user
  // passes through without typing.
  AnoDevengo->OnSalida = [this](QObject*) { AnoDevengoExit(); };
  Loaded();
}

TFModelo180::~TFModelo180() = default;

void TFModelo180::PrimeraVez() {
  // FechaHoy gives the date as a number in the form yyyyMMdd. The year before is proposed, so any
  // day of 2020 opens the screen on 2019.
  Ejercicio->setValor(QDate::fromString(QString::number(FechaHoy()), QStringLiteral("yyyyMMdd")).year() - 1);
  // Called directly so that the rules of the proposed year are in force before the bar acts on the
  // key.
  EjercicioSalidaconCambio();
  TipoDeclaracion->setValor(1);
  PrimerPaso = true;
  // Year and type must both have their values by now, since this tells the bar that the key field
  // has been left.
  Barra1->SalidaCampoClave(2, TipoDeclaracion);
}

void TFModelo180::ReglasEjercicio(bool Sociedad) {
  ReglasBotonesResumen(Sociedad);
  // The property data belong to returns from 2014 on: 2013 hides both groups and 2014 shows them.
  const bool inmueble = Ejercicio->Valor().toInt() >= 2014;
  DatosInmueble->setVisible(inmueble);
  DireccionInmueble->setVisible(inmueble);
  // While the property groups are hidden, Provincia cannot close the line, so Retencion becomes
  // its last field. From 2014 it gives the role back to Provincia.
  Retencion->setUltimoDetalle(!inmueble);
}

// The kind of company is not looked at here. Barra1DespuesdeLeer applies the rules again with the
// real value once the company has been loaded.
void TFModelo180::EjercicioSalidaconCambio() { ReglasEjercicio(false); }

void TFModelo180::Barra1DespuesdeLeer() {
  // Must come before the next line, which takes EsSociedad from the data loaded here.
  CargarEmpresaActual();
  ReglasEjercicio(DatosEmpresaActual().EsSociedad);
  TipoDeclaracionSalidaconCambio();
  // A return already saved stops here, so its issue date and its lines are left as they were
  // stored.
  if (!Barra1->Insertar) return;
  Fecha->setValor(FechaHoy());
  // If the user declines, the new return keeps today's date and its lines can be typed by hand.
  if (!ConfirmarCalculoModelo(180, TipoDeclaracion->Valor().toInt(), QStringLiteral("¿Desea realizar el cálculo?")))
    return;
  AvisandoErrores([this] { CalcularModelo180(); });
}

void TFModelo180::CalcularModelo180() {
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  TResultadoSQL filas;
  filas.Columnas = kColumnas.split(QLatin1Char(','));
  int lin = 0;
  // The :: is needed: without it the name would find this class's own method, which takes no year.
  // The same holds for CalcularTotales180 further down.
  for (const TLinea180& l : ::CalcularModelo180(ano)) {
    const TInmueble180& i = l.Inmueble;
    // Lines are numbered from 1 in the order the calculation returns them, and each starts with
    // modality 1, which the user can change afterwards. The values must keep the order of
    // kColumnas.
    filas.Filas << QVariantList{ano,         tipo,         ++lin,         l.NIF,        l.Nombre,   l.Provincia,
                                1,           l.Base,       l.Porcentaje,  l.Retencion,  i.Situacion, i.Catastral,
                                i.TipoVia,   i.Domicilio,  i.Numeracion,  i.Numero,     i.Calificador, i.Bloque,
                                i.Portal,    i.Escalera,   i.Piso,        i.Puerta,     i.Postal,   i.CodMunicipio,
                                i.Complemento, i.Poblacion, i.Municipio,  i.Provincia};
  }
  // The lines go into the buffer first, because the totals are summed from the buffer and not from
  // the rows built above.
  PonerLineasResumen(filas);
  CalcularTotales180();
  PrimeraLineaResumen();
}

void TFModelo180::CalcularTotales180() {
  // With no open line buffer both lists stay empty, and the totals are still written, so figures
  // from an earlier return do not linger.
  QList<double> bases, retenciones;
  // A copy of the line buffer, so that the bars' own position is left as
  // it is.
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) {
    // The copy belongs to this method, and the unique_ptr frees it when the block ends.
    std::unique_ptr<TClientDataSet> copia(CopiarConsultaFiltrada(d, TCadenaFiltro()));
    if (copia)
      for (copia->First(); !copia->Eof(); copia->Next()) {
        bases << copia->FieldByName(QStringLiteral("BAS"))->AsFloat();
        retenciones << copia->FieldByName(QStringLiteral("RET"))->AsFloat();
      }
  }
  // Only amounts are passed, one pair per line, so the count is of lines and not of different
  // landlords: one landlord with two properties counts as 2.
  const TTotales180 t = ::CalcularTotales180(bases, retenciones);
  TotalPerceptores->setValor(t.Perceptores);
  TotalBase->setValor(t.Base);
  TotalRetenciones->setValor(t.Retenciones);
}

void TFModelo180::BaseSalidaconCambio() {
  // The present withholding is passed along with base and percentage, so RetencionLinea180 can
  // take it into account. The result has to be in its field before the totals are summed.
  Retencion->setValor(
      RetencionLinea180(Base->Valor().toDouble(), Porcentaje->Valor().toDouble(), Retencion->Valor().toDouble()));
  CalcularTotales180();
}

void TFModelo180::AnoDevengoExit() { ComprobarAnoDevengo(AnoDevengo, Ejercicio->Valor().toInt()); }

void TFModelo180::Barra1ComprobarListado(bool& SiListar) {
  // Year, declaration type and company must all be other than 0; one missing value is enough to
  // refuse the listing.
  SiListar = Ejercicio->Valor().toInt() != 0 && TipoDeclaracion->Valor().toInt() != 0 && Empresa->Valor().toInt() != 0;
}

// Brings the recording date and the totals up to date just before they are written, so the stored
// return agrees with its lines. NoGrabar is only ever raised here and never cleared, so a refusal
// already set by the caller stands.
void TFModelo180::Barra1AntesdeGrabar(bool& NoGrabar) {
  FechaGrabacion->setValor(FechaHoy());
  CalcularTotales180();
  if (FaltaFechaResumen(180)) NoGrabar = true;
}

// Handles buttons 5 and 6 and ignores the others. With an incomplete key it returns without a
// message, unlike the panels, which go through ClaveCompletaResumen.
void TFModelo180::Barra1Funcion(int Funcion) {
  if (Funcion != 5 && Funcion != 6) return;
  const int ano = Ejercicio->Valor().toInt();
  if (ano == 0 || TipoDeclaracion->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0) return;
  if (EjercicioGenerable(AnoVersion, QStringLiteral("El programa no permite generar modelos de ese ejercicio")))
    GenerarSalida(Funcion - 4);
}

void TFModelo180::GenerarSalida(int Salida) {
  // The frame calls this back with the request it has prepared. The writer is chosen by the fiscal
  // year in that request, not by the field on screen, and both error listings go along because the
  // year decides which of them is used.
  GenerarSalidaResumen(Salida, [this](const TPeticionResumen& k) {
    const TPeticionFichero180 p{k};
    GenerarFichero180(p, EscritorModelo180(p.Ejercicio), *Informe2, *Informe3);
  });
}

void TFModelo180::PanelBarra1Chequear(bool& NoSeguir) {
  // The first argument is true when the key is incomplete and the second when the return is not
  // yet saved. The answer is true when the user may go on, hence the negation.
  NoSeguir = !ComprobarCertificadosModelo(Ejercicio->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0,
                                          Barra1->Insertar);
}

void TFModelo180::PanelBarra1BotonPulsado(int) {
  if (!CertificadosConfirmados()) return;
  const int linea = NIF->Text().trimmed().isEmpty() ? 0 : LineaDetalle->Valor().toInt();
  AvisandoErrores([&] {
    ListarCertificados180(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), 3, linea);
  });
}

void TFModelo180::PanelBarra2Chequear(bool& NoSeguir) {
  // The flag passed in means that something is missing, while the answer means that the key is
  // complete, so the two have opposite senses.
  NoSeguir = !ClaveCompletaResumen(Ejercicio->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0,
                                   "el listado borrador");
}

void TFModelo180::PanelBarra2BotonPulsado(int Funcion) {
  // The function passed here supplies the title and the e-mail address for the listing. It loads
  // the company first, since both use its data; for 2020 the title is "Modelo 180. 2020. "
  // followed by the company's name.
  ListarBorradorResumen(Funcion, QStringLiteral("TIPDEC"), [](int ano) {
    CargarEmpresaActual();
    const TEmpresaActual& e = DatosEmpresaActual();
    return std::pair{QStringLiteral("Modelo 180. ") + QString::number(ano) + QStringLiteral(". ") + e.Nombre, e.EMail};
  });
}

void TFModelo180::PanelBarra3Chequear(bool& NoSeguir) {
  // The year is checked against AnoVersion only if the key is complete, because || stops at the
  // first refusal. The user therefore gets one message at a time.
  NoSeguir = !ClaveCompletaResumen(Ejercicio->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0, "el fichero") ||
             !EjercicioGenerable(AnoVersion, QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
}

void TFModelo180::PanelBarra3BotonPulsado(int) { GenerarSalida(3); }
