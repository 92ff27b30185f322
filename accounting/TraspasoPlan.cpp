#include "accounting/TraspasoPlan.h"

#include <QStringList>
#include <algorithm>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "data/AccesoRegistros.h"
#include "data/BorrarRegistros.h"
#include "data/Consultas.h"
#include "data/CopiarRegistros.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "accounting/PlanCuentas2008.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

const QChar kSeparador(0x00FF);

QString Texto(TClientDataSet* q, const char* Campo) {
  TField* f = q->FieldByName(QLatin1String(Campo));
  return f ? f->AsString().trimmed() : QString();
}

qint64 Entero(TClientDataSet* q, const char* Campo) {
  TField* f = q->FieldByName(QLatin1String(Campo));
  return f ? f->AsInteger() : 0;
}

QString Unir(const QStringList& Valores) { return Valores.join(kSeparador); }

[[noreturn]] void FalloGrabacion(int Fichero, const QString& Motivo = QString()) {
  throw ErrorBaseDatos(TextoRegistroNoGrabado(Fichero, Motivo));
}

void Modificar(int Fichero, const QString& Clave, const QString& Campos, const QString& Valores) {
  if (!ModificarRegistro(Fichero, Clave, Campos, Valores)) FalloGrabacion(Fichero);
}

// A record inserted with its columns when its key is missing; a record
// already there is left as it is. True when it was inserted.
bool InsertarNuevo(int Fichero, qint64 Codigo, const QString& Campos, const QString& Valores) {
  if (LocalizarRegistro(Fichero, Codigo)) return false;
  const QString clave = QString::number(Codigo);
  if (!InsertarRegistro(Fichero, clave)) FalloGrabacion(Fichero, UltimoErrorInsercion());
  Modificar(Fichero, clave, Campos, Valores);
  return true;
}

// The NOM of an official row, empty when the list lacks it.
QString NombreLista(int Lista, qint64 Codigo) {
  bool hallado = false;
  return NombreOficial(Lista, Codigo, hallado);
}

void Avisar(const TAvisoTraspaso& Aviso, const QString& Texto) {
  if (Aviso) Aviso(Texto);
}

QList<TFilaTraspaso> Ordenadas(QList<TFilaTraspaso> Filas) {
  std::stable_sort(Filas.begin(), Filas.end(),
                   [](const TFilaTraspaso& a, const TFilaTraspaso& b) { return a.Subcuenta < b.Subcuenta; });
  return Filas;
}

// The company's database has the table of data file Fichero (a company
// may not keep the fixed-asset register).
bool FicheroEnEmpresa(int Fichero) {
  TAplicacion* a = ObtenerAplicacion();
  TAccesoFichero acceso;
  if (!a || !AccesoFichero(FicheroSubcuentas1990, acceso)) return false;
  TConexionBD* c = ConexionDeFichero(*a, FicheroSubcuentas1990, acceso.Via, acceso.Tabla);
  return c && c->ExisteTabla(a->BDatos + EnteroATexto(Fichero, 3));
}

QString Ceros(qint64 Codigo, int Digitos) {
  QString t = QString::number(Codigo);
  if (t.size() < Digitos) t += QString(Digitos - t.size(), QLatin1Char('0'));
  return t;
}

}  // namespace

QString CuentaRecomendada(qint64 Cuenta1990) {
  switch (Cuenta1990) {
    case 111: case 135: case 200: case 201: case 202: case 270: case 271: case 272: case 2813:
      return QStringLiteral("113");
    default:
      return QString();
  }
}

QString CodigoConCuenta(const QString& Codigo, const QString& Cuenta) { return Cuenta + Codigo.mid(Cuenta.size()); }

TPropuestaTraspaso LeerPropuestaTraspaso(int DigitosPlan, const TAvisoTraspaso& Aviso) {
  TPropuestaTraspaso r;
  const TConsultaAbierta q(AbrirConsulta(FicheroSubcuentas1990, QStringLiteral("COD"),
                                         QStringLiteral("COD,NOM,CTA,ASIG_404_COD,NOCRE_404_COD"), 4));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) {
    TFilaTraspaso f;
    f.Subcuenta = Texto(q.get(), "COD");
    if (f.Subcuenta.size() != DigitosPlan) continue;
    f.Nombre = Texto(q.get(), "NOM");
    f.NoCrear = Texto(q.get(), "NOCRE_404_COD") == QLatin1String("*");
    Avisar(Aviso, f.Subcuenta + QStringLiteral(". ") + f.Nombre);
    const qint64 cuenta = Entero(q.get(), "CTA");
    const QString asignada = Texto(q.get(), "ASIG_404_COD");
    if (!asignada.isEmpty()) {
      f.Cuenta = asignada;
      f.Creada = !f.NoCrear;
      r.Asignadas << f;
      continue;
    }
    bool hallado = false;
    const QString oficial = NombreOficial(ListaCorrespondencia1990, cuenta, hallado);
    if (hallado && !oficial.isEmpty()) {
      f.Cuenta = CodigoConCuenta(f.Subcuenta, oficial);
      r.Asignadas << f;
      continue;
    }
    const QString recomendada = CuentaRecomendada(cuenta);
    if (!recomendada.isEmpty()) {
      f.Cuenta = CodigoConCuenta(f.Subcuenta, recomendada);
      r.Recomendadas << f;
      continue;
    }
    r.NoAsignadas << f;
  }
  return r;
}

bool HaySubcuentasSinAsignar(const TPropuestaTraspaso& Propuesta) {
  for (const QList<TFilaTraspaso>* t : {&Propuesta.Asignadas, &Propuesta.Recomendadas, &Propuesta.NoAsignadas})
    for (const TFilaTraspaso& f : *t)
      if (f.Cuenta.trimmed().isEmpty() && !f.NoCrear) return true;
  return false;
}

void GrabarAsignacion(const TPropuestaTraspaso& Propuesta, const TAvisoTraspaso& Aviso) {
  Avisar(Aviso, QStringLiteral("Grabando datos de la transformación"));
  TransaccionAsiento transaccion(TFicheroTransaccion{FicheroAsignacion});
  BorrarRegistros(FicheroAsignacion);
  for (const QList<TFilaTraspaso>* t : {&Propuesta.Asignadas, &Propuesta.Recomendadas, &Propuesta.NoAsignadas})
    for (const TFilaTraspaso& f : Ordenadas(*t)) {
      const QString asignada = f.NoCrear ? QString() : f.Cuenta.trimmed();
      if (!InsertarRegistro(FicheroAsignacion, f.Subcuenta)) FalloGrabacion(FicheroAsignacion, UltimoErrorInsercion());
      Modificar(FicheroAsignacion, f.Subcuenta, QStringLiteral("ASIG,NOCRE"),
                Unir({asignada, f.NoCrear ? QStringLiteral("*") : QString()}));
    }
  transaccion.Confirmar();
}

void CrearSubcuentasNuevoPlan(const TAvisoTraspaso& Aviso) {
  const TConsultaAbierta q(AbrirConsulta(FicheroSubcuentas1990, QStringLiteral("COD"),
                                         QStringLiteral("COD,NOCRE_404_COD,ASIG_404_COD,NOM,CTAAUX"), 4));
  if (!q) return;
  TransaccionAsiento transaccion(TFicheroTransaccion{415});
  for (q->First(); !q->Eof(); q->Next()) {
    const QString codigo = Texto(q.get(), "COD");
    Avisar(Aviso, QStringLiteral("Creando subcuenta: ") + codigo);
    const QString nuevo = Texto(q.get(), "ASIG_404_COD");
    if (nuevo.isEmpty() || Texto(q.get(), "NOCRE_404_COD") == QLatin1String("*")) continue;
    if (LocalizarRegistro(415, nuevo)) continue;
    const qint64 e = TextoAEntero(nuevo.left(3));
    const qint64 auxiliar1990 = Entero(q.get(), "CTAAUX");
    const QString cuenta = QString::number(e);
    const QString auxiliar =
        auxiliar1990 != 0 ? CodigoConCuenta(QString::number(auxiliar1990), cuenta) : QString();
    CopiarRegistro(FicheroSubcuentas1990, 415, codigo, nuevo);
    if (!LocalizarRegistro(415, nuevo)) FalloGrabacion(415);
    Modificar(415, nuevo, QStringLiteral("GRU,SUB,CTA,CTAAUX"),
              Unir({QString::number(e / 100), QString::number(e / 10), cuenta,
                    auxiliar.isEmpty() ? QStringLiteral("0") : auxiliar}));
    InsertarNuevo(FicheroGrupos2008, e / 100, QStringLiteral("NOM"), NombreLista(ListaGrupos2008, e / 100));
    InsertarNuevo(FicheroSubgrupos2008, e / 10, QStringLiteral("NOM,GRU"),
                  Unir({NombreLista(ListaSubgrupos2008, e / 10), QString::number(e / 100)}));
    InsertarNuevo(FicheroCuentas2008, e, QStringLiteral("NOM,GRU,SUB"),
                  Unir({NombreLista(ListaCuentas2008, e), QString::number(e / 100), QString::number(e / 10)}));
    if (auxiliar.isEmpty()) continue;
    const qint64 m = TextoAEntero(auxiliar);
    if (LocalizarRegistro(FicheroAuxiliares2008, m)) continue;
    CopiarRegistro(FicheroAuxiliares1990, FicheroAuxiliares2008, QString::number(auxiliar1990), auxiliar);
    if (!InsertarRegistro(FicheroAuxiliares2008, auxiliar)) FalloGrabacion(FicheroAuxiliares2008, UltimoErrorInsercion());
    Modificar(FicheroAuxiliares2008, auxiliar, QStringLiteral("GRU,SUB,CTA"),
              Unir({QString::number(e / 100), QString::number(e / 10), cuenta}));
  }
  transaccion.Confirmar();
}

void ModificarFichasInmovilizado(const TAvisoTraspaso& Aviso) {
  // A company without the fixed-asset register has no cards to point at
  // the new accounts.
  if (!FicheroEnEmpresa(FicheroFichasInmovilizado)) return;
  const TConsultaAbierta q(AbrirConsulta(FicheroFichasInmovilizado, QStringLiteral("COD"),
                                         QStringLiteral("COD,ASIG_404_CUEINM,CUEINM,CUEAMO,CUEDOT"), 4));
  if (!q) return;
  TransaccionAsiento transaccion(TFicheroTransaccion{FicheroFichasInmovilizado});
  // The 2008 account of a 1990 one: its non-empty assignment, or itself.
  auto nueva = [](const QString& Antigua) {
    if (Antigua.isEmpty() || !LocalizarRegistro(FicheroAsignacion, Antigua)) return Antigua;
    QVariant v;
    LeerCampo(FicheroAsignacion, QStringLiteral("ASIG"), v);
    const QString a = v.isNull() ? QString() : v.toString().trimmed();
    return a.isEmpty() ? Antigua : a;
  };
  for (q->First(); !q->Eof(); q->Next()) {
    const QString codigo = Texto(q.get(), "COD");
    Avisar(Aviso, QStringLiteral("Modificando ficha de inmovilizado: ") + codigo);
    const QString inmovilizado = Texto(q.get(), "ASIG_404_CUEINM");
    Modificar(FicheroFichasInmovilizado, codigo, QStringLiteral("CUEIN2,CUEAM2,CUEDO2"),
              Unir({inmovilizado.isEmpty() ? Texto(q.get(), "CUEINM") : inmovilizado,
                    nueva(Texto(q.get(), "CUEAMO")), nueva(Texto(q.get(), "CUEDOT"))}));
  }
  transaccion.Confirmar();
}

void CrearNuevoPlan(const TPropuestaTraspaso& Propuesta, const TAvisoTraspaso& Aviso) {
  TransaccionAsiento transaccion(TFicheroTransaccion{FicheroAsignacion});
  GrabarAsignacion(Propuesta, Aviso);
  CrearSubcuentasNuevoPlan(Aviso);
  ModificarFichasInmovilizado(Aviso);
  transaccion.Confirmar();
}

void CrearGrupos8y9(int DigitosPlan, int DigitosAuxiliar, const TAvisoTraspaso& Aviso) {
  TransaccionAsiento transaccion(TFicheroTransaccion{415});
  auto oficiales = [](int Lista, qint64 Desde, qint64 Hasta) {
    return AbrirConsulta(FicheroPlanOficial, QStringLiteral("TIP,COD"), QStringLiteral("*"), 4,
                         TCadenaFiltro{Igual(QStringLiteral("TIP"), Lista), MayorIgual(QStringLiteral("COD"), Desde),
                                       MenorIgual(QStringLiteral("COD"), Hasta),
                                       Igual(QStringLiteral("CTAS"), QStringLiteral("*"))});
  };
  {
    const TConsultaAbierta q(oficiales(ListaGrupos2008, 8, 9));
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      Avisar(Aviso, Texto(q.get(), "COD") + QStringLiteral(". ") + Texto(q.get(), "NOM"));
      InsertarNuevo(FicheroGrupos2008, Entero(q.get(), "COD"), QStringLiteral("NOM"), Texto(q.get(), "NOM"));
    }
  }
  {
    const TConsultaAbierta q(oficiales(ListaSubgrupos2008, 80, 99));
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      const qint64 c = Entero(q.get(), "COD");
      Avisar(Aviso, QString::number(c) + QStringLiteral(". ") + Texto(q.get(), "NOM"));
      InsertarNuevo(FicheroSubgrupos2008, c, QStringLiteral("NOM,GRU"),
                    Unir({Texto(q.get(), "NOM"), QString::number(c / 10)}));
    }
  }
  const TConsultaAbierta q(oficiales(ListaCuentas2008, 800, 999));
  if (!q) {
    transaccion.Confirmar();
    return;
  }
  for (q->First(); !q->Eof(); q->Next()) {
    const qint64 c = Entero(q.get(), "COD");
    const QString nombre = Texto(q.get(), "NOM");
    Avisar(Aviso, QString::number(c) + QStringLiteral(". ") + nombre);
    const qint64 gru = c > 9999 ? c / 10000 : c > 999 ? c / 1000 : c / 100;
    const qint64 sub = c > 9999 ? c / 1000 : c > 999 ? c / 100 : c / 10;
    InsertarNuevo(FicheroCuentas2008, c, QStringLiteral("NOM,GRU,SUB"),
                  Unir({nombre, QString::number(gru), QString::number(sub)}));
    const int digitos = static_cast<int>(QString::number(c).size());
    QString auxiliar = QStringLiteral("0");
    if (DigitosAuxiliar != 0 && DigitosAuxiliar >= digitos) {
      auxiliar = Ceros(c, DigitosAuxiliar);
      InsertarNuevo(FicheroAuxiliares2008, TextoAEntero(auxiliar), QStringLiteral("NOM,GRU,SUB,CTA"),
                    Unir({nombre, QString::number(gru), QString::number(sub), QString::number(c)}));
    }
    const QString subcuenta = Ceros(c, DigitosPlan);
    if (LocalizarRegistro(415, subcuenta)) continue;
    if (!InsertarRegistro(415, subcuenta)) FalloGrabacion(415, UltimoErrorInsercion());
    Modificar(415, subcuenta, QStringLiteral("NOM,GRU,SUB,CTA,CTAAUX"),
              Unir({nombre, QString::number(gru), QString::number(sub), QString::number(c), auxiliar}));
  }
  transaccion.Confirmar();
}

void BorrarAsignacion() {
  TransaccionAsiento transaccion(TFicheroTransaccion{FicheroAsignacion});
  BorrarRegistros(FicheroAsignacion);
  transaccion.Confirmar();
}

bool HayAsignacion() {
  const TConsultaAbierta q(AbrirConsulta(FicheroAsignacion, QStringLiteral("SUBCTA"), QStringLiteral("SUBCTA"), 4));
  return q && !q->Eof();
}
