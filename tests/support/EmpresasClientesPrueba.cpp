/*
 * Builds an installation on the engine under test, creates the client companies in it and
 * exchanges records with them through a TEmpresaAdjunta that lives for one call. SetUp copies the
 * installation, opens the application and then creates the companies; the tests use Grabar, Leer
 * and Declaracion, and TearDown closes the application. A fatal assertion leaves only the function
 * it is in, so the nested calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop their callers too.
 */
#include "support/EmpresasClientesPrueba.h"

#include "accounting/Asientos.h"
#include "accounting/BasesDatosEmpresa.h"
#include "accounting/EmpresaAdjunta.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"

namespace {

// Registers the company and makes its database in one step; Baja is empty for an active company
// and "*" for a withdrawn one.
void Crear(TAplicacion& a, const QString& Codigo, const QString& Nombre, const QString& Baja = QString()) {
  TDatosRegistroEmpresa r;
  r.Codigo = Codigo;
  r.Nombre = Nombre;
  r.Nueva = true;
  r.Baja = Baja;
  bool creada = false;
  ASSERT_TRUE(CrearBaseDatosEmpresa(a, r, {{QStringLiteral("NOMEMP"), Nombre}, {QStringLiteral("TIPEMP"), 1}},
                                    EleccionCreacion(1, 2, 8, 0, {}, false, false), false, creada));
}

}  // namespace

// Google Test adds this to the test name, which admits only letters, digits and underscores.
std::string NombreMotorClientes(const ::testing::TestParamInfo<TMotorBD>& i) {
  return i.param == mbLocal ? "Local" : "Firebird";
}

void TEmpresasClientesPrueba::SetUp() {
  raiz.CopiarInstalacion();
  if (GetParam() == mbFirebird) {
    PrepararFirebirdPruebas();
    // Written before the application is opened, so that the opening already finds the engine
    // setting.
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }
  // The next step dereferences the application, so a failed opening has to end SetUp here.
  ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  ASSERT_NO_FATAL_FAILURE(CrearEmpresasClientes(*a));
}

void CrearEmpresasClientes(TAplicacion& a) {
  ASSERT_NO_FATAL_FAILURE(Crear(a, QStringLiteral("EMP1"), QStringLiteral("MUÑOZ & HIJOS, S.L.")));
  ASSERT_NO_FATAL_FAILURE(Crear(a, QStringLiteral("EMP2"), QStringLiteral("SEGUNDA MENSUAL, S.A.")));
  ASSERT_NO_FATAL_FAILURE(Crear(a, QStringLiteral("EMP3"), QStringLiteral("TERCERA PAPEL, S.L.")));
  ASSERT_NO_FATAL_FAILURE(Crear(a, QStringLiteral("EMP4"), QStringLiteral("CUARTA DE BAJA, S.L."), QStringLiteral("*")));
  // Registered, never made: its database is not there.
  TDatosRegistroEmpresa sin;
  sin.Codigo = QStringLiteral("EMP1B");
  sin.Nombre = QStringLiteral("SIN BASE DE DATOS");
  // Only the register entry is written, with no call to CrearBaseDatosEmpresa.
  GrabarRegistroEmpresa(sin);
  // The numbers are collected first and closed afterwards, so the walk does not depend on what
  // closing does to IndiceFic. Both limits are excluded: 8001 to 8999.
  QList<int> abiertos;
  for (int i = 1; i <= a.TablaFic && i <= a.IndiceFic.Ultimo(); ++i)
    if (a.IndiceFic[i] > 8000 && a.IndiceFic[i] < 9000) abiertos << a.IndiceFic[i];
  for (int f : abiertos) a.CerrarFichero(f);
  a.ExisteAplicacion[8] = false;

  const QString ccc = QStringLiteral("21000418450200051332");
  struct TDatos {
    const char* Codigo;
    const char* Cif;
    bool Mensual;
    int Ent;
  };
  // EMP1B is left out because writing to a company asserts that it opens. EMP2 alone gets "*" in
  // MODMEN, and EMP3 alone gets ENT 1.
  for (const TDatos& d : {TDatos{"EMP1", "B12345674", false, 2}, TDatos{"EMP2", "J99216582", true, 2},
                          TDatos{"EMP3", "B26636894", false, 1}, TDatos{"EMP4", "A11111119", false, 2}}) {
    const QString c = QString::fromLatin1(d.Codigo);
    ASSERT_NO_FATAL_FAILURE(GrabarEmpresaCliente(a, c, 12, {QStringLiteral("1")},
                                                 {{QStringLiteral("CIFEMP"), QString::fromLatin1(d.Cif)},
                                                  {QStringLiteral("CCC"), ccc},
                                                  {QStringLiteral("CODADM"), 28600},
                                                  {QStringLiteral("MODMEN"), d.Mensual ? QStringLiteral("*") : QString()}}));
    ASSERT_NO_FATAL_FAILURE(GrabarEmpresaCliente(a, c, 12, {QStringLiteral("15")}, {{QStringLiteral("ENT"), d.Ent}}));
    ASSERT_NO_FATAL_FAILURE(
        GrabarEmpresaCliente(a, c, 12, {QStringLiteral("30")}, {{QStringLiteral("SOPIV1"), QStringLiteral("MUNO")}}));
  }
  // Drops the messages gathered during the creation, so a test sees only its own.
  Mensajes().Limpiar();
}

// Attaches the company with file n alone, gathers the columns and writes them under Clave. The
// attachment ends when otra goes out of scope, so nothing stays held between calls.
void GrabarEmpresaCliente(TAplicacion& a, const QString& Codigo, int n, const QStringList& Clave,
                          const QVariantMap& Valores) {
  TEmpresaAdjunta otra(a, Codigo, {n});
  ASSERT_TRUE(otra.Abierta()) << Codigo.toStdString() << " " << n;
  TValoresAsiento v;
  for (auto i = Valores.begin(); i != Valores.end(); ++i) v.Valor(i.key(), i.value());
  v.GrabarConClave(otra.Fichero(n), Clave);
}

void TEmpresasClientesPrueba::TearDown() { CerrarAplicacion(); }

void TEmpresasClientesPrueba::Grabar(const QString& Codigo, int n, const QStringList& Clave,
                                     const QVariantMap& Valores) {
  ASSERT_NO_FATAL_FAILURE(GrabarEmpresaCliente(*a, Codigo, n, Clave, Valores));
}

// A company that does not open gives "(sin empresa)", which tells it apart from a missing record.
// The value comes back as trimmed text.
QString TEmpresasClientesPrueba::Leer(const QString& Codigo, int n, const QStringList& Clave,
                                      const QString& Columna) {
  TEmpresaAdjunta otra(*a, Codigo, {n});
  if (!otra.Abierta()) return QStringLiteral("(sin empresa)");
  QVariantList claves;
  // The key parts are searched as numbers, so this reads only files with numeric keys; a part that
  // is not a number would become 0.
  for (const QString& c : Clave) claves << c.toLongLong();
  if (!LocalizarRegistroClaves(otra.Fichero(n), claves)) return QStringLiteral("(sin registro)");
  QVariant v;
  LeerCampo(otra.Fichero(n), Columna, v);
  return v.toString().trimmed();
}

// The key depends on the file: 409 takes year and period, 198 adds "1" and the partner, and the
// others add just "1". For file 198, year 2024, period 1 and Socio 3 the key is 2024, 1, 1, 3. The
// payment goes to PAG in 198 and to MODPAG elsewhere, and only 409 gets TIPDEC.
void TEmpresasClientesPrueba::Declaracion(const QString& Codigo, int Fichero, int Ano, int Periodo, double Importe,
                                          int Pago, const QString& NRC, int Socio) {
  QStringList clave{QString::number(Ano), QString::number(Periodo)};
  if (Fichero != 409) clave << QStringLiteral("1");
  if (Fichero == 198) clave << QString::number(Socio);
  QVariantMap v{{QStringLiteral("IMPING"), Importe}, {QStringLiteral("NRC"), NRC}};
  v.insert(Fichero == 198 ? QStringLiteral("PAG") : QStringLiteral("MODPAG"), Pago);
  if (Fichero == 409) v.insert(QStringLiteral("TIPDEC"), 1);
  ASSERT_NO_FATAL_FAILURE(Grabar(Codigo, Fichero, clave, v));
}

// Positions count from 1, and the walk stops at the lower of TablaFic and the last index, so it
// stays within both.
QList<int> TEmpresasClientesPrueba::AbiertosRango() const {
  QList<int> l;
  for (int i = 1; i <= a->TablaFic && i <= a->IndiceFic.Ultimo(); ++i)
    if (a->IndiceFic[i] > 8000 && a->IndiceFic[i] < 9000) l << a->IndiceFic[i];
  return l;
}
