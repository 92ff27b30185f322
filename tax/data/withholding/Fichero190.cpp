/*
 * Takes the stored lines of a 190 return through two separate passes. ValidarFichero190 reads and
 * checks them and may ask the user whether to go on; GenerarFichero190 reads them again and hands
 * them to the writer set it is given. A set has to be used in order: initialise the master record,
 * open, write each detail, generate. That master record is the state shared by all the steps, and
 * its Listado mark, set or not when the writer ends, decides between the error window and the
 * final output.
 */
#include "tax/data/withholding/Fichero190.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "app/DocumentosWord.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/FilasCalculo.h"
#include "tax/data/withholding/Modelo190.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

constexpr int kCabecera = 190;
constexpr int kLineas = 191;

bool Cero(double Importe) { return qRound64(Importe * 100) == 0; }
bool Negativo(double Importe) { return qRound64(Importe * 100) < 0; }

// The key must be exactly one character. An empty one belongs to no set, so a line without a key
// passes every rule that depends on the key.
bool EnClaves(const QString& Clave, const char* Claves) {
  return Clave.size() == 1 && QByteArray(Claves).contains(Clave.at(0).toLatin1());
}

// Shared by the checks and the writing, so that both work on the same lines of the return.
TCadenaFiltro Filtro(int Ejercicio, int Tipo) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("TIP"), Tipo)};
}

// The filter fixes year and type, so within a return the order is that of LIN. The numbering of
// the errors and the order of the detail records depend on it.
const QString kOrden = QStringLiteral("ANO,TIP,LIN");

}  // namespace

QString NombreFichero190(int Ejercicio, const QString& Empresa) {
  return QStringLiteral("190_") + QString::number(Ejercicio) + QLatin1Char('_') + Empresa + QStringLiteral(".190");
}

// The rules are independent and none stops the others. A line with key A and everything else empty
// or 0 gives six messages: tax id, province, amounts, year of birth, family situation and type of
// relation.
QStringList ErroresLinea190(const TLineaValidacion190& l) {
  QStringList e;
  const QString& k = l.Clave;
  if (l.NIF.isEmpty() && l.NIFRepresentante.isEmpty()) e << QStringLiteral("N.I.F. del perceptor obligatorio");
  if (l.Provincia == 0) e << QStringLiteral("Código de Provincia obligatorio");
  if (EnClaves(k, "BFGHIKL") && l.Subclave == 0)
    e << QStringLiteral("Subclave obligatoria para declarantes con clave ") + k;
  // One of the two amounts is enough here, so a payment wholly in kind passes. C and D are left
  // out because the cash rule below is stricter for them: a value in kind does not make up for a
  // zero PERDIN.
  if (Cero(l.Percepcion) && Cero(l.Valoracion) && EnClaves(k, "ABEFGHIJKL"))
    e << QStringLiteral("La percepción íntegra y la valoración en especie no pueden ser 0 simultaneamente");
  // A negative amount is accepted only with a year of accrual other than 0 in the line.
  if ((Negativo(l.Percepcion) || Negativo(l.Valoracion)) && l.Devengo == 0)
    e << QStringLiteral("No puede haber importes negativos para el mismo ejercicio de devengo");
  if (Cero(l.Percepcion) && EnClaves(k, "CD")) e << QStringLiteral("La percepción íntegra no puede ser 0");
  if (EnClaves(k, "ACD") && l.AnoNacimiento == 0)
    e << QStringLiteral("Año de nacimiento obligatorio para clave ") + k;
  if (EnClaves(k, "ACD") && l.SituacionFamiliar == 0)
    e << QStringLiteral("Situación familiar obligatoria para clave ") + k;
  if (k == QLatin1String("A") && l.TipoRelacion == 0)
    e << QStringLiteral("Tipo de relación obligatoria para clave ") + k;
  // This rule and the next look at the family situation whatever the key, so they also apply to
  // lines for which the situation is not compulsory.
  if (l.SituacionFamiliar == 2 && l.NIFConyuge.isEmpty())
    e << QStringLiteral("El N.I.F. del cónyuge es obligatorio en la situación familiar <cónyuge a cargo>");
  if (l.SituacionFamiliar == 1 && l.Descendientes1 == 0 && l.Descendientes3 == 0)
    e << QStringLiteral("El número de descendientes no puede ser 0 en la situación familiar <soltero con hijos>");
  return e;
}

QList<TErrorValidacion190> ErroresFichero190(int Ejercicio, int TipoDeclaracion) {
  using L = TLineaValidacion190;
  // Built once and reused for every row. Each column name is tied to a member of the matching
  // type; a rule that needs another column must have it both here and in the field list of the
  // query below.
  static const columnas_consulta::TColumnasFila<L> columnas{
      .Textos = {{"NIF", &L::NIF}, {"NIFREP", &L::NIFRepresentante}, {"NOM", &L::Nombre}, {"CLA", &L::Clave},
                 {"NIFCON", &L::NIFConyuge}},
      .Enteros = {{"LIN", &L::Linea}, {"PRO", &L::Provincia}, {"SUBCLA", &L::Subclave}, {"DEV", &L::Devengo},
                  {"ANONAC", &L::AnoNacimiento}, {"SITFAM", &L::SituacionFamiliar}, {"TIPCON", &L::TipoRelacion},
                  {"DES1", &L::Descendientes1}, {"DES3", &L::Descendientes3}},
      .Reales = {{"PERDIN", &L::Percepcion}, {"VALESP", &L::Valoracion}}};
  QList<TErrorValidacion190> r;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(
           kLineas, kOrden,
           QStringLiteral("LIN,NIF,NIFREP,PRO,NOM,CLA,SUBCLA,DEV,PERDIN,RETDIN,VALESP,ANONAC,SITFAM,NIFCON,TIPCON,"
                          "DES1,DES3"),
           0, Filtro(Ejercicio, TipoDeclaracion))) {
    // A new record for each row, so nothing from the previous line remains in it.
    TLineaValidacion190 l;
    columnas_consulta::LeerColumnasFila(l, columnas_consulta::TColumnasDeMapa{f}, columnas);
    for (const QString& t : ErroresLinea190(l))
      r << TErrorValidacion190{static_cast<int>(r.size()) + 1, l.Linea, l.NIF, l.Nombre, l.Clave, t};
  }
  return r;
}

bool ValidarFichero190(const TPeticionFichero190& p, TInforme& Listado) {
  if (p.Ejercicio < 2012) return false;
  QList<TErrorValidacion190> errores;
  {
    // The inner block destroys the window before the list or the question appears; errores is
    // declared outside to outlive it.
    TVentanaProceso proceso(QStringLiteral("Validando Fichero"), false);
    errores = ErroresFichero190(p.Ejercicio, p.TipoDeclaracion);
  }
  if (errores.isEmpty()) return false;
  QList<QVariantList> filas;
  // The values follow the order of the field list below, and the texts are cut to its widths (10,
  // 40, 1 and 200).
  for (const TErrorValidacion190& e : errores)
    filas << QVariantList{e.Codigo, e.Linea, e.NIF.left(10), e.Nombre.left(40), e.Clave.left(1), e.Texto.left(200)};
  ListarErroresGeneracion(Listado, QStringLiteral("190"), QStringLiteral("I_COD*,I_LIN,S10_NIF,S40_NOM,S1_CLA,S200_TEX"),
                          {QStringLiteral("{1}1{4}LIN{5}Linea{7}1{9}2"), QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}50{9}1"),
                           QStringLiteral("{1}1{4}NOM{5}Nombre{7}150{9}1"), QStringLiteral("{1}1{4}CLA{5}Clave{7}400{9}1"),
                           QStringLiteral("{1}1{4}TEX{5}Error{7}450{9}1")},
                          filas);
  // The answer is inverted: a yes to generating despite the errors returns false, and the output
  // goes on.
  return !ConfirmarFicheroConErrores();
}

TEscritor190 EscritorModelo190(int Ejercicio) {
  TEscritor190 e;
  if (Ejercicio <= 2003) {
    e.InicializarMaestro = &InicializarMaestro190_2003;
    e.AbrirFichero = &AbrirFichero190_2003;
    e.InicializarDetalle = &InicializarDetalle190_2003;
    e.GrabarDetalle = &GrabarDetalle190_2003;
    e.Generar = &GenerarModelo190_2003;
    return e;
  }
  e.InicializarMaestro = &InicializarMaestro190;
  e.AbrirFichero = &AbrirFichero190;
  e.InicializarDetalle = &InicializarDetalle190;
  e.GrabarDetalle = &GrabarDetalle190;
  // These years share four operations with the later ones and differ only in the generator and the
  // second run. So 2005 gets GenerarModelo190_2004 with SegundaPasada, and 2006 gets
  // GenerarModelo190 without it.
  if (Ejercicio <= 2005) {
    e.Generar = &GenerarModelo190_2004;
    e.SegundaPasada = true;
  } else {
    e.Generar = &GenerarModelo190;
  }
  return e;
}

void PrepararMaestro190(RegistroMaestro190& m, const TPeticionFichero190& p, const TParametrosActual& par,
                        const TEscritor190& e) {
  // Runs first, so that the values assigned below are not overwritten by the initial ones.
  e.InicializarMaestro(m);
  // For the paper form before 2012 the folder and name stay as the initialiser left them. From
  // 2012 the paper form needs them too, since the agency's page is opened with that file.
  if (p.Salida == 3 || p.Ejercicio >= 2012) {
    m.Internet = p.Salida == 3;
    m.RutaFichero = par.RutaFicherosAEAT;
    m.NombreFichero = NombreFichero190(p.Ejercicio, p.Empresa);
  }
  m.Ejercicio = p.Ejercicio;
  DeclaranteDeParametros(m, par);
  m.FechaEmision = p.Fecha;
  TipoDeclaracionInformativa(m, p.TipoDeclaracion);
  // The marks are read after the declaration type has been applied to the record; an ordinary
  // return carries no previous declaration.
  if (m.Complementaria || m.Sustitutiva) m.Anterior = p.Anterior;
  // A 0 in the parameters means no waiting time of its own, and the initialiser's stays.
  if (par.TiempoEsperaAEAT != 0) m.TiempoEspera = par.TiempoEsperaAEAT;
}

void PrepararDetalle190(RegistroDetalle190& d, const QVariantMap& f, int Ejercicio) {
  using D = RegistroDetalle190;
  static const columnas_consulta::TColumnasFila<D> columnas{
      .Textos = {{"NIF", &D::NIFPerceptor}, {"NIFREP", &D::NIFRepresentante}, {"NOM", &D::Nombre}, {"CLA", &D::Clave},
                 {"NIFCON", &D::NIFConyuge}},
      .Enteros = {{"PRO", &D::Provincia}, {"SUBCLA", &D::Subclave}, {"DEV", &D::EjercicioDevengo},
                  {"TIPCON", &D::TipoRelacion}, {"ANONAC", &D::AnoNacimiento}, {"GRAMIN", &D::Discapacidad},
                  {"SITFAM", &D::SituacionFamiliar}},
      .Reales = {{"PERDIN", &D::PercepcionDinero}, {"RETDIN", &D::RetencionDinero}, {"VALESP", &D::ValoracionEspecie},
                 {"EFEESP", &D::EfectuadosEspecie}, {"REPESP", &D::RepercutidosEspecie}, {"RED", &D::Reducciones},
                 {"GAS", &D::Gastos}, {"PEN", &D::Pensiones}, {"ANU", &D::Anualidades}},
      .Marcas = {{"CEUMEL", &D::CeutaoMelilla}}};
  // From 2004: the mobility marks, the descendants and ascendants, how the
  // children are counted and the housing mark.
  static const columnas_consulta::TColumnasFila<D> desde2004{
      .Enteros = {{"DES1", &D::HijosMenores32003}, {"DES2", &D::HijosMenores3Ent}, {"DES3", &D::RestoHijos},
                  {"DES4", &D::RestoHijosEnt}, {"ASC1", &D::AscenMen}, {"ASC2", &D::AscenMenEnt},
                  {"ASC3", &D::AscenMay}, {"ASC4", &D::AscenMayEnt}},
      .Marcas = {{"PROACT", &D::Prolongacion}, {"MOVGEO", &D::Movilidad}, {"ENTH1", &D::ComputoEnteroHijo1},
                 {"ENTH2", &D::ComputoEnteroHijo2}, {"ENTH3", &D::ComputoEnteroHijo3}, {"VIVHAB", &D::Vivienda}}};
  const columnas_consulta::TColumnasDeMapa fila{f};
  columnas_consulta::LeerColumnasFila(d, fila, columnas);
  // Before 2004 the remaining fields keep the values given by InicializarDetalle.
  if (Ejercicio < 2004) return;
  columnas_consulta::LeerColumnasFila(d, fila, desde2004);
  // The position in these two arrays is the mapping to the columns: index 2 takes DESD3 into
  // HijosDisc3365Mov and ASCD3 into AscenDisc3365Mov. Reordering either array would move the
  // counts to other boxes without any error.
  int* hijos[] = {&d.HijosDisc3365, &d.HijosDisc3365Ent, &d.HijosDisc3365Mov,
                  &d.HijosDisc3365MovEnt, &d.HijosDiscMas65, &d.HijosDiscMas65Ent};
  int* ascendientesDisc[] = {&d.AscenDisc3365, &d.AscenDisc3365Ent, &d.AscenDisc3365Mov,
                             &d.AscenDisc3365MovEnt, &d.AscenDiscMas65, &d.AscenDiscMas65Ent};
  // A column that is absent from the row or is not a number gives 0.
  for (int i = 0; i < 6; ++i) {
    *hijos[i] = f.value(QStringLiteral("DESD%1").arg(i + 1)).toInt();
    *ascendientesDisc[i] = f.value(QStringLiteral("ASCD%1").arg(i + 1)).toInt();
  }
}

void EscribirFichero190(RegistroMaestro190& m, const TPeticionFichero190& p, const TEscritor190& e) {
  e.AbrirFichero(m);
  for (const TFilaDatos& f : LeerFilasFichero(kLineas, kOrden, 0, Filtro(p.Ejercicio, p.TipoDeclaracion))) {
    RegistroDetalle190 d;
    e.InicializarDetalle(d);
    PrepararDetalle190(d, f, p.Ejercicio);
    e.GrabarDetalle(m, d);
  }
  e.Generar(m);
  // Runs on the same master record, with no line written again; only UltimaEmpresa changes between
  // the two runs.
  if (e.SegundaPasada && p.Salida == 3) {
    m.UltimaEmpresa = true;
    e.Generar(m);
  }
}

void AnotarSalida190(int Ejercicio, int TipoDeclaracion, bool Fichero, int Fecha) {
  TValoresAsiento v;
  v.Entero(Fichero ? "FIC190" : "LIS190", Fecha);
  v.Grabar(kCabecera, {QString::number(Ejercicio), QString::number(TipoDeclaracion)});
}

bool GenerarFichero190(const TPeticionFichero190& p, const TEscritor190& e) {
  const int ano = p.Ejercicio;
  const bool fichero = p.Salida == 3;
  // Refusing the folder leaves at once, with no stamp changed.
  if ((fichero || ano >= 2012) && !ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla")))
    return false;
  const bool conLote = !LoteGenerador(QStringLiteral("190"), ano).isEmpty();
  // Before 2012 the paper form is the generator's: without one installed
  // there is nothing to print.
  if (!fichero && ano < 2012 && !conLote) {
    AnotarSalida190(ano, p.TipoDeclaracion, false, 0);
    MensajeAviso(QStringLiteral("No se ha instalado el sistema JAVA de gestión del modelo 190"),
                 QStringLiteral("Consulta con su proveedor"));
    return false;
  }
  // Declared outside the try because its outcome is read after the writer has ended or failed.
  RegistroMaestro190 m;
  QStringList errores;
  try {
    std::unique_ptr<TVentanaProceso> proceso;
    // Past the check above, the window is missing only for the file for filing before 2012 with no
    // generator installed. It closes on leaving the try, before any message.
    if (conLote || ano >= 2012)
      proceso = std::make_unique<TVentanaProceso>(QStringLiteral("Generando modelo 190"), false);
    PrepararMaestro190(m, p, ParametrosActual(), e);
    EscribirFichero190(m, p, e);
    // The writer's errors are numbered from 1, and the second limit keeps the reading within
    // kErroresModelo190 whatever the count says.
    if (!m.Listado)
      for (int i = 1; i <= m.NumeroErrores && i <= kErroresModelo190; ++i) errores << m.Errores[i];
  } catch (const ErrorPrograma& x) {
    // A file that could not be written is a failed generation, never a
    // success.
    m.Listado = false;
    errores << x.Mensaje();
  }
  if (!m.Listado) {
    QString texto;
    for (const QString& t : errores) texto += QStringLiteral("* ") + t + QLatin1Char('\r');
    MensajeAyuda(texto, 500, 20);
    AnotarSalida190(ano, p.TipoDeclaracion, fichero, 0);
    return false;
  }
  // Stamped before the questions, so declining to open the page does not undo the output.
  AnotarSalida190(ano, p.TipoDeclaracion, fichero, FechaHoy());
  const QString ruta = QDir(RutaPlataforma(m.RutaFichero)).filePath(m.NombreFichero);
  if (fichero) {
    if (Confirmar(QStringLiteral("Ficheros generados: ") + m.RutaFichero + m.NombreFichero,
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true))
      AbrirDireccionEscritorio(ObtenerUrlAEAT(ano, 190, ruta, false));
    return true;
  }
  if (ano >= 2012) {
    MensajeAviso(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria para generar"),
                 QStringLiteral("la predeclaración para su presentación en papel"));
    AbrirDireccionEscritorio(ObtenerUrlAEAT(ano, 190, ruta, true));
    return true;
  }
  const QString carpeta = CarpetaLocalInformativa(false);
  // An empty folder must give an empty path; joined to the name it would point to a P0.PDF in the
  // current directory.
  const QString impreso = carpeta.isEmpty() ? QString() : QDir(carpeta).filePath(QStringLiteral("P0.PDF"));
  if (impreso.isEmpty() || !QFileInfo::exists(impreso)) {
    MensajeAviso(QStringLiteral("No se ha instalado el sistema JAVA de gestión del modelo 190"),
                 QStringLiteral("Consulta con su proveedor"));
    // Still true: the output is generated and stamped, and only its display is lacking.
    return true;
  }
  // Output 2 shows the form on screen; the other values that get here print it.
  if (p.Salida == 2)
    AbrirDocumentoEscritorio(impreso);
  else
    ImprimirPDFDocumento(impreso);
  return true;
}
