/*
 * Builds and runs the window of modelo 347: one declaration per year and type (file 425) with two
 * sets of lines, the declared parties (file 426) and the properties (file 427). Barra1 holds the
 * declaration and the buffers of both sets, while Barra2 and Barra3 edit one line at a time.
 * Reading a declaration not yet saved offers to calculate its declared lines from scratch. Before
 * a save the declared lines are taken out of the buffer, compacted and put back. Listings and
 * agency files save first and go on only if that save succeeds.
 */
#include "tax/informative/P52.h"

#include <QTabWidget>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/Referencias.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/informative/Pantallas347.h"
#include "tax/data/informative/CalculoModelo347.h"
#include "tax/data/informative/CartasModelo347.h"
#include "tax/data/PeriodosDeclaracion.h"
#include "tax/data/informative/Fichero347.h"
#include "controls/OrdenTabulacion.h"

namespace {

constexpr int kAncho = 820;
constexpr int kAlto = 580;
// The file of the property lines, named because two places must agree on it: Barra3, which edits
// them, and the copy of the previous year's lines.
constexpr int kInmuebles = 427;

// An icon's place in the second list, counted from 1, is the function number Barra1Funcion
// receives: the seventh entry is the agency file, the tenth the letters. The empty entries hold
// places 4 and 8, so removing one would shift the numbers of those after it.
QStringList BotonesF52() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("9*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar modelo 347"), QStringLiteral("Borrado*Borrar modelo 347"),
                        QStringLiteral("Nuevo*Nuevo modelo 347"), QString(),
                        QStringLiteral("Listado*Listado por impresora"),
                        QStringLiteral("BAR4*Generación de fichero PDF"),
                        QStringLiteral("Aeat*Generación de fichero para envío a la AEAT"), QString(),
                        QStringLiteral("BAR43*Listado Borrador"),
                        QStringLiteral("BAR41*Emisión de cartas del modelo 347")});
}

// The two empty entries put the icon for the previous year's data in fifth place, since
// Barra3Funcion answers to function 5. Only the bar of the properties asks for it.
QStringList BotonesLineas(bool Anterior) {
  QStringList iconos{QStringLiteral("Borrado*Borrar línea"), QStringLiteral("Nuevo*Nueva línea")};
  if (Anterior) iconos << QString() << QString() << QStringLiteral("BAR38*Recoger datos del ejercicio anterior");
  return BotonesModelo({QStringLiteral("0*"), QStringLiteral("1*Borrar línea"), QStringLiteral("0*"),
                        QStringLiteral("2*Nueva línea")},
                       iconos);
}

// The order of these 28 names must be that of the values CargarDeclarados puts in each row, since
// names and values are matched by position alone. A column inserted in one of the two places only
// would move the values after it into the wrong fields.
const QString kColumnasDeclarados = QStringLiteral(
    "ANO,TIPDEC,LIN,TIP,NOM,NIF,NIFREP,PRO,PAINUE,IMP,IMP1,IMP2,IMP3,IMP4,SUJIVA,SUJ1,SUJ2,SUJ3,SUJ4,IMPMET,ANOMET,"
    "SEG,LOC,NIFINT,IMPCAJ,IVACAJ,SUJPAS,REGADU");

// An empty field, or one whose value does not convert, counts as 0, so the sums of quarters need
// no check of their own.
double Real(const TEntrada* e) { return e->Valor().toDouble(); }

// The place of a line bar on its page: upright at the left of the grid.
constexpr int kAnchoBarra = 39;
constexpr int kAltoGrid = 206;
// The holder belongs to the page, which deletes it. It takes the 39 pixels at the left, and the
// grids start at 8 + 39 = 47 to leave it free.
QWidget* SitioBarra(QWidget* Pagina) {
  auto* sitio = new QWidget(Pagina);
  sitio->setGeometry(4, 30, kAnchoBarra, kAltoGrid);
  return sitio;
}

// A look-up of a detail line: a list of a two-key table (919, 920) by its
// code when Lista is not 0, otherwise a table keyed by Clave.
TEntradaConsulta* Consulta(TFormulario* f, QWidget* Pagina, int Barra, const char* Nombre, const char* Campo,
                           int Left, int Top, int Fichero, int Lista, const char* Clave, const QString& Columnas,
                           TEntradaConsultaTipo Tipo, int Longitud, const char* Titulo, int TituloEsp, int Entrada,
                           int Salida, bool Ultimo = false) {
  // Two settings follow from the type and length: whole-number codes of 5 digits get Ceros, as the
  // municipality does but the 2-digit province does not, and text codes get Mayusculas.
  PropiedadesEntradaConsulta p{.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = Barra,
                               .Field = QLatin1String(Campo), .TipodeBarra = Detalle, .UltimoDetalle = Ultimo,
                               .FicheroSalida = Fichero, .CampoEntrada1 = QLatin1String(Clave),
                               .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = Columnas, .Tipo = Tipo,
                               .Ceros = Tipo == ecEntero && Longitud == 5, .Mayusculas = Tipo == ecTexto,
                               .LongitudEdit = Longitud, .Titulo = QString::fromUtf8(Titulo), .TituloEsp = TituloEsp,
                               .WidthEntrada = Entrada, .WidthSalida = Salida};
  // A list is reached by two keys, its number and the code within it, so the key set from Clave is
  // replaced here. That is why callers that give a Lista pass an empty Clave.
  if (Lista != 0) {
    p.CampoEntrada1 = QStringLiteral("TIP");
    p.CampoEntrada2 = QStringLiteral("COD");
    p.EntradaSegundaValor = QString::number(Lista);
  }
  return new TEntradaConsulta(f, Pagina, p);
}

}  // namespace

// The order of the steps matters: the bars are created first, then the fields, which are tied to a
// bar by its number, then Aplicar gives each bar the pointers to its fields and grid. A field
// created after its bar's Aplicar would be handed over as a null pointer.
TF52::TF52(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F52"));
  setWindowTitle(QStringLiteral("Modelo 347"));
  setTag(52);
  resize(kAncho, kAlto);
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 426;
  Informe1->Horizontal = true;
  Informe1->Cabecera = {
      QStringLiteral("{1}1{4}LIN{5}Línea{7}1{9}2"),          QStringLiteral("{1}1{4}TIP{5}Clave{7}45{9}1"),
      QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}85{9}1"),        QStringLiteral("{1}1{4}NOM{5}Nombre{7}170{9}1"),
      QStringLiteral("{1}1{4}PRO{5}Provincia{7}400{9}2"),    QStringLiteral("{1}1{4}PAINUE{5}País{7}455{9}1"),
      QStringLiteral("{1}1{4}IMP1{5}1T{7}490{9}14"),         QStringLiteral("{1}1{4}IMP2{5}2T{7}570{9}14"),
      QStringLiteral("{1}1{4}IMP3{5}3T{7}650{9}14"),         QStringLiteral("{1}1{4}IMP4{5}4T{7}730{9}14"),
      QStringLiteral("{1}1{4}IMP{5}Total{7}810{9}14{25}*"),
      QStringLiteral("{1}1{4}IMPMET{5}     En metálico{7}895{9}14{25}*"),
      QStringLiteral("{1}1{4}SUJ1{5}1T{7}985{9}14"),         QStringLiteral("{1}1{4}SUJ2{5}2T{7}1060{9}14"),
      QStringLiteral("{1}1{4}SUJ3{5}3T{7}1135{9}14"),        QStringLiteral("{1}1{4}SUJ4{5}4T{7}1210{9}14"),
      QStringLiteral("{1}1{4}SUJIVA{5}Total{7}1285{9}14{25}*"), QStringLiteral("{1}1{4}SEG{5}Seguro{7}1370{9}1"),
      QStringLiteral("{1}1{4}LOC{5}Local{7}1420{9}1")};
  Informe1->Titulo = QStringLiteral("Datos 347");
  Informe3 = new TInforme(this);
  Informe3->setObjectName(QStringLiteral("Informe3"));

  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->setGeometry(4, 96, kAncho - 8, kAlto - 100);
  auto* declarados = new QWidget;
  declarados->setObjectName(QStringLiteral("PaginaDeclarados"));
  auto* inmuebles = new QWidget;
  inmuebles->setObjectName(QStringLiteral("PaginaInmuebles"));
  Cuaderno->addTab(declarados, QStringLiteral("Declarados"));
  Cuaderno->addTab(inmuebles, QStringLiteral("Inmuebles"));
  // The detail bars first, so that the keys the last bar of a window gets
  // reach the declaration's bar.
  Barra2 = new TBarra(this, SitioBarra(declarados), {.Name = QStringLiteral("Barra2")});
  Barra3 = new TBarra(this, SitioBarra(inmuebles), {.Name = QStringLiteral("Barra3")});
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Ejercicio = CampoEjercicioModelo(this);
  TipoDeclaracion = CampoTipoDeclaracionModelo(this, 150);
  Fecha = CampoFechaEmisionModelo(this, 500, 40, true);
  DeclaracionAnterior = CampoAnteriorModelo(this, QStringLiteral("DeclaracionAnterior"), 8, 68);

  // "Declarados".
  Tabla1 = new TTabla(this, declarados,
                      {.Name = QStringLiteral("Tabla1"), .Left = 8 + kAnchoBarra, .Top = 30,
                       .Width = kAncho - 28 - kAnchoBarra, .Lineas = 10});
  Tabla1->setColumns({{QStringLiteral("LIN"), QStringLiteral("Línea"), 50, Qt::AlignRight},
                      {QStringLiteral("TIP"), QStringLiteral("Clave"), 45, Qt::AlignLeft},
                      {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 90, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre"), 160, Qt::AlignLeft},
                      {QStringLiteral("PRO"), QStringLiteral("Provincia"), 65, Qt::AlignRight},
                      {QStringLiteral("PAINUE"), QStringLiteral("País"), 40, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 95, Qt::AlignRight},
                      {QStringLiteral("IMPMET"), QStringLiteral("Imp. Metálico"), 95, Qt::AlignRight},
                      {QStringLiteral("SEG"), QStringLiteral("Seguro"), 50, Qt::AlignLeft},
                      {QStringLiteral("LOC"), QStringLiteral("Local"), 45, Qt::AlignLeft}});
  auto campo = [this](QWidget* Pagina, int Barra, PropiedadesEntrada p) {
    return CampoLineaModelo(this, Pagina, Barra, p);
  };
  // Makes the three fields that hold a line's key, namely year, declaration type and line number.
  // Each page has its own set, and its bar receives them below as first, second and third key.
  auto oculto = [this](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna) {
    return ClaveLineaModelo(this, Pagina, Barra, Nombre, Columna, 250);
  };
  AnoDeclarado = oculto(declarados, 2, "AnoDeclarado", "ANO");
  TipoDeclarado = oculto(declarados, 2, "TipoDeclarado", "TIPDEC");
  LineaDeclarado = oculto(declarados, 2, "LineaDeclarado", "LIN");
  // Tops of the rows of fields. The line bar ends at 30 + 206 = 236, so the first row, at 250,
  // clears it.
  constexpr int f1 = 250, f2 = 278, f3 = 310, f4 = 338, f5 = 370;
  // Letters A to G are accepted in either case, because the check is on what is typed, while
  // Mayusculas asks for capitals.
  Tipo = campo(declarados, 2,
               {.Name = QStringLiteral("Tipo"), .Left = 4, .Top = f1, .Caracteres = QStringLiteral("ABCDEFGabcdefg"),
                .Field = QStringLiteral("TIP"), .LongitudEdit = 1, .Mayusculas = true, .Obligatorio = true,
                .Titulo = QStringLiteral("Clave"), .TituloEsp = 45, .EdicionWidth = 25});
  Nombre = campo(declarados, 2,
                 {.Name = QStringLiteral("Nombre"), .Left = 90, .Top = f1, .Field = QStringLiteral("NOM"),
                  .LongitudEdit = 30, .Mayusculas = true, .Obligatorio = true, .Titulo = QStringLiteral("Nombre"),
                  .TituloEsp = 55, .EdicionWidth = 230});
  NIF = campo(declarados, 2,
              {.Name = QStringLiteral("NIF"), .Left = 390, .Top = f1, .Field = QStringLiteral("NIF"),
               .LongitudEdit = 9, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 45,
               .EdicionWidth = 90});
  NIFRepresentante = campo(declarados, 2,
                           {.Name = QStringLiteral("NIFRepresentante"), .Left = 540, .Top = f1,
                            .Field = QStringLiteral("NIFREP"), .LongitudEdit = 9, .Mayusculas = true,
                            .Titulo = QStringLiteral("N.I.F. Repr."), .TituloEsp = 85, .EdicionWidth = 90});
  CampoProvincia = Consulta(this, declarados, 2, "CampoProvincia", "PRO", 4, f2, 919, 1, "",
                            QStringLiteral("COD(40/Código),NOM(300/Provincia)"), ecEntero, 2, "Provincia", 65, 35,
                            130);
  CampoPais = Consulta(this, declarados, 2, "CampoPais", "PAINUE", 270, f2, 912, 0, "PAIFIS",
                       QStringLiteral("PAIFIS(40/País),NOM(300/Nombre)"), ecTexto, 2, "País", 35, 35, 130);
  Seguro = campo(declarados, 2,
                 {.Name = QStringLiteral("Seguro"), .Left = 510, .Top = f2, .TipoEntrada = TeCheck,
                  .Field = QStringLiteral("SEG"), .Titulo = QStringLiteral("Seguro"), .TituloEsp = 55});
  Local = campo(declarados, 2,
                {.Name = QStringLiteral("Local"), .Left = 600, .Top = f2, .TipoEntrada = TeCheck,
                 .Field = QStringLiteral("LOC"), .Titulo = QStringLiteral("Local"), .TituloEsp = 45});
  auto importe = [&](const QString& Nombre, const QString& Columna, int Left, int Top, const QString& Titulo,
                     int Esp, bool Ultimo = false) {
    return campo(declarados, 2,
                 {.Name = Nombre, .Left = Left, .Top = Top, .Field = Columna, .Tipo = TEntradaTipo::Importe,
                  .Titulo = Titulo, .TituloEsp = Esp, .EdicionWidth = 100, .UltimoDetalle = Ultimo});
  };
  Importe = importe(QStringLiteral("Importe"), QStringLiteral("IMP"), 4, f3, QStringLiteral("Importe anual"), 100);
  Sujetas = importe(QStringLiteral("Sujetas"), QStringLiteral("SUJIVA"), 4, f4, QStringLiteral("Sujetas I.V.A."), 100);
  // Addresses of the members, not their values, so that the loop below can assign the members
  // themselves; at this point they have not been given their controls.
  TEntrada** trimestres[] = {&Importe1, &Importe2, &Importe3, &Importe4};
  TEntrada** sujetas[] = {&Sujetas1, &Sujetas2, &Sujetas3, &Sujetas4};
  // The names, columns and places come from the quarter number: q = 0 makes Importe1 on column
  // IMP1 at 215, and q = 3 makes Importe4 on IMP4 at 215 + 3 * 145 = 650. The taxable amounts of
  // the same quarter go in the row below.
  for (int q = 0; q < 4; ++q) {
    const QString t = QStringLiteral("%1T").arg(q + 1);
    *trimestres[q] = importe(QStringLiteral("Importe%1").arg(q + 1), QStringLiteral("IMP%1").arg(q + 1),
                             215 + q * 145, f3, t, 25);
    *sujetas[q] = importe(QStringLiteral("Sujetas%1").arg(q + 1), QStringLiteral("SUJ%1").arg(q + 1),
                          215 + q * 145, f4, t, 25);
  }
  Metalico = importe(QStringLiteral("Metalico"), QStringLiteral("IMPMET"), 4, f5, QStringLiteral("En metálico"), 100);
  // UltimoDetalle marks the last field of a declared line, as the last argument of CodMunicipio
  // does for a property. A field added after either of them should take over the mark.
  EjercicioMetalico = campo(declarados, 2,
                            {.Name = QStringLiteral("EjercicioMetalico"), .Left = 215, .Top = f5,
                             .Field = QStringLiteral("ANOMET"), .Tipo = Entero, .LongitudEdit = 4,
                             .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 65, .EdicionWidth = 50,
                             .UltimoDetalle = true});

  // "Inmuebles".
  Tabla2 = new TTabla(this, inmuebles,
                      {.Name = QStringLiteral("Tabla2"), .Left = 8 + kAnchoBarra, .Top = 30,
                       .Width = kAncho - 28 - kAnchoBarra, .Lineas = 10});
  Tabla2->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                      {QStringLiteral("NIFREP"), QStringLiteral("Representante"), 100, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre"), 230, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 110, Qt::AlignRight},
                      {QStringLiteral("REFCAT"), QStringLiteral("Referencia catastral"), 180, Qt::AlignLeft}});
  AnoInmueble = oculto(inmuebles, 3, "AnoInmueble", "ANO");
  TipoInmueble = oculto(inmuebles, 3, "TipoInmueble", "TIPDEC");
  LineaInmueble = oculto(inmuebles, 3, "LineaInmueble", "LIN");
  auto texto = [&](const char* Nombre, const char* Columna, int Left, int Top, const QString& Titulo, int Esp,
                   int Longitud, int Ancho, bool Obligatorio = false) {
    return campo(inmuebles, 3,
                 {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                  .LongitudEdit = Longitud, .Mayusculas = true, .Obligatorio = Obligatorio, .Titulo = Titulo,
                  .TituloEsp = Esp, .EdicionWidth = Ancho});
  };
  constexpr int i1 = 250, i2 = 278, i3 = 306, i4 = 334, i5 = 362, i6 = 390;
  NombreArrendatario = texto("NombreArrendatario", "NOM", 4, i1, QStringLiteral("Nombre arrendatario"), 130, 40,
                             230, true);
  NIFArrendatario = texto("NIFArrendatario", "NIF", 380, i1, QStringLiteral("N.I.F. arrendatario"), 120, 9, 90, true);
  NIFRepresentanteInmueble =
      texto("NIFRepresentanteInmueble", "NIFREP", 4, i2, QStringLiteral("N.I.F. Represent."), 130, 9, 90);
  ImporteInmueble = campo(inmuebles, 3,
                          {.Name = QStringLiteral("ImporteInmueble"), .Left = 240, .Top = i2,
                           .Field = QStringLiteral("IMP"), .Tipo = TEntradaTipo::Importe, .Obligatorio = true,
                           .Titulo = QStringLiteral("Importe"), .TituloEsp = 60, .EdicionWidth = 100});
  Situacion = campo(
      inmuebles, 3,
      {.Name = QStringLiteral("Situacion"), .Left = 410, .Top = i2, .TipoEntrada = TeOpciones,
       .Field = QStringLiteral("SIT"), .Tipo = Entero, .Obligatorio = true,
       .Titulo = QStringLiteral("Situación de inmueble"), .TituloEsp = 135, .ComboWidth = 245,
       .Items = {QStringLiteral("Inmueble de cualquier punto de España, excepto País Vasco y Navarra"),
                 QStringLiteral("Inmueble situado en el País Vasco o Navarra"),
                 QStringLiteral("Inmueble en las situaciones anteriores pero sin referencia catastral"),
                 QStringLiteral("Inmueble situado en el extranjero")}});
  Catastral = texto("Catastral", "REFCAT", 4, i3, QStringLiteral("Referencia catastral"), 130, 25, 200);
  TipodeVia = Consulta(this, inmuebles, 3, "TipodeVia", "TIPVIA", 350, i3, 920, 2, "",
                       QStringLiteral("COD(60/Código),NOM(300/Tipo de vía)"), ecTexto, 5, "Tipo de vía", 75, 50, 1);
  Domicilio = texto("Domicilio", "DIRVIA", 510, i3, QStringLiteral("Domicilio"), 65, 40, 210);
  NumeroVia = texto("NumeroVia", "NUMVIA", 4, i4, QStringLiteral("Nº"), 25, 4, 45);
  Escalera = texto("Escalera", "ESCVIA", 90, i4, QStringLiteral("Esc."), 35, 3, 40);
  Piso = texto("Piso", "PISVIA", 180, i4, QStringLiteral("Piso"), 35, 3, 40);
  Puerta = texto("Puerta", "PUEVIA", 270, i4, QStringLiteral("Pta."), 35, 3, 40);
  Bloque = texto("Bloque", "BLO", 360, i4, QStringLiteral("Bloque"), 50, 3, 40);
  Portal = texto("Portal", "PORTAL", 465, i4, QStringLiteral("Portal"), 45, 3, 40);
  Complemento = texto("Complemento", "COMPLE", 4, i5, QStringLiteral("Complemento a la dirección"), 175, 40, 280);
  Postal = campo(inmuebles, 3,
                 {.Name = QStringLiteral("Postal"), .Left = 470, .Top = i5, .Ceros = true,
                  .Field = QStringLiteral("POS"), .Tipo = Entero, .LongitudEdit = 5,
                  .Titulo = QStringLiteral("C. postal"), .TituloEsp = 65, .EdicionWidth = 60});
  Provincia = Consulta(this, inmuebles, 3, "Provincia", "PRO", 605, i5, 919, 1, "",
                       QStringLiteral("COD(40/Código),NOM(300/Provincia)"), ecEntero, 2, "Provincia", 65, 35, 55);
  Poblacion = texto("Poblacion", "POB", 4, i6, QStringLiteral("Población"), 70, 30, 230);
  Municipio = texto("Municipio", "MUNI", 315, i6, QStringLiteral("Municipio"), 70, 30, 200);
  CodMunicipio = Consulta(this, inmuebles, 3, "CodMunicipio", "CODMUN", 595, i6, 911, 0, "COD",
                          QStringLiteral("COD(60/Código),NOM(300/Municipio)"), ecEntero, 5, "Cód.", 35, 60, 1, true);

  // Barra1 names Barra2 and Barra3 as its related bars. Their lines are details 1 and 2 of Barra1,
  // the numbers passed to BorrarTemporal, FicheroDetalle and AnadirLineasDetalle in the methods
  // below.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 425,
                   .Botones = BotonesF52(),
                   .BarraRelacionada1 = Barra2,
                   .BarraRelacionada2 = Barra3,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoFoco = Tipo,
                   .Cuaderno = Cuaderno,
                   .Construir = true});
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = 426,
                   .Botones = BotonesLineas(false),
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla1,
                   .CampoClavePrimera = AnoDeclarado,
                   .CampoClaveSegunda = TipoDeclarado,
                   .CampoClaveTercera = LineaDeclarado,
                   .CampoFoco = Tipo,
                   .Pagina = declarados,
                   .Construir = true});
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Fichero = kInmuebles,
                   .Botones = BotonesLineas(true),
                   .TipoBarra = Detalle2,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla2,
                   .CampoClavePrimera = AnoInmueble,
                   .CampoClaveSegunda = TipoInmueble,
                   .CampoClaveTercera = LineaInmueble,
                   .CampoFoco = NombreArrendatario,
                   .Ultimo = true,
                   .Pagina = inmuebles,
                   .Construir = true});

  // The events only forward to methods of the window, so the same methods can also be called
  // directly where code, not the user, changes a value.
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra2->OnDespuesdeLeer = [this](QObject*) { Barra2DespuesdeLeer(); };
  Barra3->OnFuncion = [this](QObject*, int Funcion) { Barra3Funcion(Funcion); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  CampoProvincia->OnSalidaconCambio = [this](QObject*) { CampoProvinciaSalidaconCambio(); };
  for (TEntrada* e : {Importe1, Importe2, Importe3, Importe4})
    e->OnSalidaconCambio = [this](QObject*) { ImportesSalidaconCambio(); };
  for (TEntrada* e : {Sujetas1, Sujetas2, Sujetas3, Sujetas4})
    e->OnSalidaconCambio = [this](QObject*) { SujetasSalidaconCambio(); };
  EjercicioMetalico->OnSalidaconCambio = [this](QObject*) { EjercicioMetalicoSalidaconCambio(); };
  Postal->OnSalidaconCambio = [this](QObject*) { PostalSalidaconCambio(); };

  // Tab follows the layout, not the order the controls were made in.
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
  OrdenarTabulacion(this);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF52::~TF52() = default;

// Proposes the year before that of the proposed declaration day and leaves the cursor on the type,
// the next part of the key to fill in.
void TF52::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // The day is a number in the form yyyymmdd, so dividing by 10000 leaves the year: 20240215 gives
  // 2024, and the proposal is 2023.
  Ejercicio->setValor(DiaPropuestaDeclaracionEmpresa() / 10000 - 1);
  // Called directly so that the icons match the year just proposed.
  EjercicioSalidaconCambio();
  // The call above leaves the quarters alone when the year is 0; this one sets them in that case
  // too.
  HabilitarTrimestres();
  TipoDeclaracion->setFocus();
}

// The year decides what the window offers: before 2012 icon 5 is enabled and icon 6 shows BAR6;
// from 2012 on icon 5 is disabled and icon 6 shows BAR4, the picture it was built with. An empty
// year reads as 0 and so falls on the earlier side.
void TF52::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  if (QToolButton* b = Barra1->Icono(5)) b->setEnabled(ano < 2012);
  Barra1->SacarGraficoIcono(6, ano < 2012 ? QStringLiteral("BAR6") : QStringLiteral("BAR4"));
  // Without this test, emptying the year would disable the quarters, since 0 is below 2011.
  if (ano != 0) HabilitarTrimestres();
}

// Quarterly amounts can be entered from 2011 on: 2010 disables the eight fields and 2011 enables
// them. Their contents are not touched, and the annual totals stay enabled, so for earlier years
// the totals are typed by hand.
void TF52::HabilitarTrimestres() {
  const bool trimestres = Ejercicio->Valor().toInt() >= 2011;
  for (TEntrada* e : {Importe1, Importe2, Importe3, Importe4, Sujetas1, Sujetas2, Sujetas3, Sujetas4})
    e->setEnabled(trimestres);
}

void TF52::TipoDeclaracionSalidaconCambio() {
  DeclaracionAnterior->setVisible(TipoDeclaracion->Valor().toInt() > 1);
}

// Runs after Barra1 has read a key, whether or not it found a saved declaration. It first brings
// the icons and the previous declaration's field into line with what was read, then deals with a
// new declaration.
void TF52::Barra1DespuesdeLeer() {
  const int ano = Ejercicio->Valor().toInt();
  const TParametrosActual& p = ParametrosActual();
  // The last argument is true for year 2012, whoever the company is, and in other years only when
  // its tax number, without surrounding spaces, starts with a capital H.
  IconosModelo347(Barra1, !p.EsSociedad, ano, ano == 2012 || p.CIF.trimmed().startsWith(QLatin1Char('H')));
  TipoDeclaracionSalidaconCambio();
  // A saved declaration stops here, so that reading it never replaces its lines with calculated
  // ones.
  if (!Barra1->Insertar) return;
  // A declaration not yet saved.
  if (ConfirmarCalculo347(TipoDeclaracion->Valor().toInt())) CalcularModelo347();
}

// Turns the buffer of detail 1 into a list, one element per line, and is the reverse of
// CargarDeclarados. Since every save passes the lines through both, a new column has to be added
// here, in kColumnasDeclarados and in the row built by CargarDeclarados; left out of one of them,
// its value would be lost on saving.
QList<TLineaDeclarado347> TF52::LineasDeclarados() const {
  QList<TLineaDeclarado347> r;
  RecorrerLineasModelo(Barra1, [&r](const TFilaLineasModelo& f) {
    TLineaDeclarado347 l;
    l.Linea = f.Entero("LIN");
    l.Clave = f.Texto("TIP");
    l.Nombre = f.Texto("NOM");
    l.NIF = f.Texto("NIF");
    l.NIFRepresentante = f.Texto("NIFREP");
    l.Provincia = f.Entero("PRO");
    l.Pais = f.Texto("PAINUE");
    l.Importe = f.Real("IMP");
    l.Sujetas = f.Real("SUJIVA");
    for (int q = 0; q < 4; ++q) {
      l.Trimestre[q] = f.Real(QStringLiteral("IMP%1").arg(q + 1));
      l.SujetasTrimestre[q] = f.Real(QStringLiteral("SUJ%1").arg(q + 1));
    }
    l.Metalico = f.Real("IMPMET");
    l.AnoMetalico = f.Entero("ANOMET");
    // Marks are stored as an asterisk when set; anything else, an empty text included, reads as
    // not set. CargarDeclarados writes them back in the same form.
    l.Seguro = f.Texto("SEG") == QStringLiteral("*");
    l.Local = f.Texto("LOC") == QStringLiteral("*");
    l.NIFIntracomunitario = f.Texto("NIFINT");
    l.ImporteCaja = f.Real("IMPCAJ");
    l.IVACaja = f.Texto("IVACAJ") == QStringLiteral("*");
    l.SujetoPasivo = f.Texto("SUJPAS") == QStringLiteral("*");
    l.RegimenAduanero = f.Texto("REGADU") == QStringLiteral("*");
    r << l;
  });
  return r;
}

// Replaces the whole buffer of detail 1 with the lines given. The buffer is emptied before the
// list is looked at, so an empty list leaves a declaration without declared lines.
void TF52::CargarDeclarados(const QList<TLineaDeclarado347>& Lineas) {
  Barra1->BorrarTemporal(1);
  if (Lineas.isEmpty()) return;
  TResultadoSQL filas;
  filas.Columnas = kColumnasDeclarados.split(QLatin1Char(','));
  // Year and type are not part of the list's elements: each row takes them from the declaration on
  // screen, so that the lines always carry its key.
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  auto marca = [](bool b) { return b ? QStringLiteral("*") : QString(); };
  for (const TLineaDeclarado347& l : Lineas)
    filas.Filas << QVariantList{ano,          tipo,          l.Linea,       l.Clave,       l.Nombre,
                                l.NIF,        l.NIFRepresentante, l.Provincia, l.Pais,   l.Importe,
                                l.Trimestre[0], l.Trimestre[1], l.Trimestre[2], l.Trimestre[3], l.Sujetas,
                                l.SujetasTrimestre[0], l.SujetasTrimestre[1], l.SujetasTrimestre[2],
                                l.SujetasTrimestre[3], l.Metalico, l.AnoMetalico, marca(l.Seguro), marca(l.Local),
                                l.NIFIntracomunitario, l.ImporteCaja, marca(l.IVACaja), marca(l.SujetoPasivo),
                                marca(l.RegimenAduanero)};
  Barra1->AnadirLineasDetalle(1, filas);
}

// Starts the declaration again from the calculation. Both buffers are emptied but only the
// declared lines are filled again, so properties already entered are dropped and have to be typed
// or brought from the previous year.
void TF52::CalcularModelo347() {
  Barra1->BorrarTemporal(1);
  Barra1->BorrarTemporal(2);
  // The leading colons choose the free function; without them the name would mean this method,
  // which takes no arguments, and the call would not compile.
  const TResultadoCalculo347 r = ::CalcularModelo347(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt());
  CargarDeclarados(r.Lineas);
  // Adding rows moves the position in the buffer, so it goes back to the first line; a buffer that
  // is missing or not open is left alone.
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) d->First();
  Barra2->NuevoDetalle(false);
  Barra3->NuevoDetalle(false);
  // The issue date becomes today's, replacing any date already in the field.
  Fecha->setValor(FechaHoy());
}

// Rewrites the declared lines just before they are written, so what is saved is the compacted list
// and not the lines as typed. The parameter is left unnamed because nothing here holds back the
// save. The saves made by listings and files come this way too.
void TF52::Barra1AntesdeGrabar(bool&) {
  TVentanaProceso proceso(QStringLiteral("Ordenando registros por N.I.F."), false);
  // The list is a copy of the lines, which is what allows CargarDeclarados to empty the buffer and
  // fill it again from the compacted result.
  QList<TLineaDeclarado347> l = LineasDeclarados();
  CompactarDeclarados(l, Ejercicio->Valor().toInt());
  CargarDeclarados(l);
}

// Prints the declared lines of the declaration on screen, with Salida, from 21 to 25, choosing the
// output. Year and type are read before saving, because the bar may move on to a new record once
// it has saved.
void TF52::ListarDeclarados(int Salida) {
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  if (ano == 0 || tipo == 0) return;
  // The report works on file 426 and not on the buffer, so unsaved changes would not appear in it;
  // if the save fails nothing is listed.
  if (!Barra1->Grabacion()) return;
  Informe1->Inicializar();
  Informe1->DobleCabecera = true;
  Informe1->TextoDobleCabecera = DobleCabecera347();
  Informe1->Titulo = QStringLiteral("Datos Modelo 347. Ejercicio ") + QString::number(ano);
  if (Salida == 24) Informe1->EMail = ParametrosActual().EMail;
  Informe1->Filtrado = TCadenaFiltro{Igual(QStringLiteral("ANO"), ano), Igual(QStringLiteral("TIPDEC"), tipo)};
  try {
    // The filter already fixes year and type, so in practice the lines come out by key letter and,
    // within a letter, by tax number.
    Informe1->Listar(Salida, QStringLiteral("ANO,TIPDEC,TIP,NIF"));
  } catch (const std::exception& e) {
    MensajeAviso(QString::fromLocal8Bit(e.what()));
  }
}

// Sorts out the function numbers of Barra1: 21 to 25 list the lines, 10 issues the letters and 5
// to 7 produce the declaration's file. Other numbers are ignored here. The checks on key, date and
// year all come before the save, so a refused request writes nothing.
void TF52::Barra1Funcion(int Funcion) {
  if (Funcion >= 21 && Funcion <= 25) {
    ListarDeclarados(Funcion);
    return;
  }
  if (Funcion == 10) {
    EmitirCartas347();
    return;
  }
  if (Funcion < 5 || Funcion > 7) return;
  const int ano = Ejercicio->Valor().toInt();
  if (ano == 0 || TipoDeclaracion->Valor().toInt() == 0) return;
  // Without an issue date nothing is produced and no message is shown, unless FechaEnGrabacion is
  // set.
  if (!FechaEnGrabacion && Fecha->Valor().toInt() == 0) return;
  // The years accepted run from 2003 to AnoVersion2, both included; any other gets the message and
  // stops.
  if (ano < 2003 || ano > DatosPrincipal().AnoVersion2) {
    MensajeAviso(QStringLiteral("El programa no permite emitir el modelo 347 del ejercicio indicado"));
    return;
  }
  // Functions 5, 6 and 7 become outputs 1, 2 and 3, the value handed over in the request as
  // Salida.
  QueGenerar = Funcion - 4;
  // Sets QueGenerar back to 0 on leaving the method by any way out: a failed save, a normal end or
  // an exception. Outside this method the value 0 means that no file is being produced.
  struct Fin {
    int& q;
    ~Fin() { q = 0; }
  } fin{QueGenerar};
  // The declaration's key and data as saved: the bar may start a new
  // record once it has written them.
  TPeticionFichero347 p;
  p.Ejercicio = ano;
  p.TipoDeclaracion = TipoDeclaracion->Valor().toInt();
  p.Fecha = Fecha->Valor().toInt();
  p.Anterior = DeclaracionAnterior->Text().trimmed();
  p.Salida = QueGenerar;
  if (TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  // The file is written from the declaration as committed.
  if (!Barra1->Grabacion()) return;
  // Only the program's own errors are shown as a message here; an exception of another type goes
  // on to the caller.
  try {
    EntregarFichero347(p, *Informe3);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Issues the letters to the declared parties, for one line or for all. An empty name field means
// that no line is selected and all letters are wanted; with a name, only the line on screen gets
// one. Either choice must be confirmed first.
void TF52::EmitirCartas347() {
  if (Barra1->Insertar) {
    MensajeAviso(QStringLiteral("El modelo 347 debe estar previamente grabado"));
    return;
  }
  int linea = 0;
  if (Nombre->Text().trimmed().isEmpty()) {
    if (!Confirmar(QStringLiteral("Confirme que desea imprimir todas las cartas del modelo 347 indicado"), QString(),
                   false))
      return;
  } else {
    if (!Confirmar(QStringLiteral("Confirme que desea generar sólo la carta del Cliente o Proveedor seleccionado"),
                   QString(), false))
      return;
    linea = LineaDeclarado->Valor().toInt();
    // A selected line that has no number yet must stop here: passing its 0 on would print every
    // letter after the user had confirmed only one.
    if (linea == 0) return;
  }
  try {
    ::EmitirCartas347(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), linea);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF52::Barra3Funcion(int Funcion) {
  if (Funcion == 5) InmueblesEjercicioAnterior();
}

// Adds to the current declaration the properties of the previous year's declaration of the same
// type, read from the saved file. Lines already in the buffer stay, and the new ones are numbered
// after them. They remain in the buffer until the declaration is saved.
void TF52::InmueblesEjercicioAnterior() {
  TVentanaProceso proceso(QStringLiteral("Leyendo datos de inmuebles del ejercicio anterior"), false);
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  int ultima = 0;
  if (TClientDataSet* d = Barra1->FicheroDetalle(2); d && d->Active())
    for (d->First(); !d->Eof(); d->Next())
      ultima = qMax(ultima, static_cast<int>(d->FieldByName(QStringLiteral("LIN"))->AsInteger()));
  // The amount, IMP, is left out on purpose of the copy: the property's data carry over but each
  // line needs its amount for the new year, which the page marks as obligatory.
  const QStringList columnas = QStringLiteral(
                                   "NIF,NIFREP,NOM,PRO,SIT,REFCAT,POB,TIPVIA,DIRVIA,NUMVIA,ESCVIA,PISVIA,PUEVIA,COMPLE,"
                                   "POS,CODMUN,MUNI,BLO,PORTAL")
                                   .split(QLatin1Char(','));
  TResultadoSQL filas;
  filas.Columnas = QStringList{QStringLiteral("ANO"), QStringLiteral("TIPDEC"), QStringLiteral("LIN")} + columnas;
  for (const TFilaDatos& f : LeerFilasFichero(kInmuebles, QStringLiteral("ANO,TIPDEC,LIN"), 0,
                                              TCadenaFiltro{Igual(QStringLiteral("ANO"), ano - 1),
                                                            Igual(QStringLiteral("TIPDEC"), tipo)})) {
    QVariantList v{ano, tipo, ++ultima};
    for (const QString& c : columnas) v << f.value(c);
    filas.Filas << v;
  }
  if (!filas.Filas.isEmpty()) Barra1->AnadirLineasDetalle(2, filas);
  Barra3->NuevoDetalle(true);
}

// Moving to another line changes the province without the user leaving its field, so the country's
// visibility is worked out again here.
void TF52::Barra2DespuesdeLeer() { CampoProvinciaSalidaconCambio(); }

// The country is asked for only when the province is empty, which reads as 0, or 99; for the other
// codes its field is hidden.
void TF52::CampoProvinciaSalidaconCambio() {
  const int pro = CampoProvincia->Valor().toInt();
  CampoPais->setVisible(pro == 0 || pro == 99);
}

// The annual amount is worked out from the quarters each time one changes, and replaces whatever
// was typed in it. Quarters of 100.10, 200.20, 0 and 50.05 give 350.35; the rounding removes the
// binary remainder that adding doubles can leave.
void TF52::ImportesSalidaconCambio() {
  Importe->setValor(RedondearImporte(Real(Importe1) + Real(Importe2) + Real(Importe3) + Real(Importe4)));
}

void TF52::SujetasSalidaconCambio() {
  Sujetas->setValor(RedondearImporte(Real(Sujetas1) + Real(Sujetas2) + Real(Sujetas3) + Real(Sujetas4)));
}

// Cash collected for another year may not share a line with an annual amount. In a declaration for
// 2023, entering 2022 on a line with an amount of 5000 shows the message and puts the year back to
// 0; on a line without an amount 2022 is accepted. Year 0 and the declaration's own year always
// pass.
void TF52::EjercicioMetalicoSalidaconCambio() {
  const int ano = EjercicioMetalico->Valor().toInt();
  // The amount is compared in whole cents, so a remainder such as 0.004 counts as no amount.
  if (qRound64(Real(Importe) * 100) != 0 && ano != 0 && ano != Ejercicio->Valor().toInt()) {
    MensajeAviso(QStringLiteral("Los importes en metálico de ejercicios anteriores debe estar en otra línea"));
    EjercicioMetalico->setValor(0);
  }
}

// Fills in the address from the postal code: town, municipality, its code and the province,
// replacing what those fields held. It then narrows the municipality look-up to the province.
void TF52::PostalSalidaconCambio() {
  const int postal = Postal->Valor().toInt();
  // These starting values, 0 and an empty text, are what the fields receive if the look-up does
  // not fill them in.
  int municipio = 0;
  QString poblacion;
  LeerCodigoPostal(postal, municipio, poblacion);
  Poblacion->setValor(poblacion);
  Municipio->setValor(poblacion);
  CodMunicipio->setValor(municipio);
  // The first two of the five digits are the province: 28013 gives 28, and 08001, held as the
  // number 8001, gives 8.
  Provincia->setValor(postal / 1000);
  const int pp = ProvinciaPostal(postal);
  // Municipality codes are the province followed by three digits, so province 28 covers 28000 to
  // 28999. The province used here comes from ProvinciaPostal and not from the division above.
  MunicipioDesde = pp * 1000;
  MunicipioHasta = pp * 1000 + 999;
  // Both ends are included. The filter stays in place until another postal code is entered, so the
  // look-up keeps offering the municipalities of the last one.
  CodMunicipio->SQLGrid = TCadenaFiltro{MayorIgual(QStringLiteral("COD"), MunicipioDesde),
                                        MenorIgual(QStringLiteral("COD"), MunicipioHasta)};
}
