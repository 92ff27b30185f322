#include "accounting/PlanCuentas2008.h"

#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QChar kSeparador(0x00FF);

QString Columna907(const char* Nombre) {
  QVariant v;
  LeerCampo(FicheroPlanOficial, QLatin1String(Nombre), v);
  return v.isNull() ? QString() : v.toString().trimmed();
}

qint64 Potencia10(int Exponente) {
  qint64 p = 1;
  for (int i = 0; i < Exponente; ++i) p *= 10;
  return p;
}

// A record of a level file inserted and completed; a refusal raises, with
// the engine's reason when it gave one, so that the save around it rolls
// back.
void EscribirNivel(int Fichero, qint64 Codigo, const QString& Nombre, const QString& Campos,
                   const QString& Valores) {
  const QString clave = QString::number(Codigo);
  InsertarYModificarRegistro(Fichero, clave, QStringLiteral("NOM"), Nombre);
  if (!Campos.isEmpty())
    EscribirRegistroFichero(Fichero, [&] { return ModificarRegistro(Fichero, clave, Campos, Valores); });
}

// A level missing from its file and present in the official list is
// created with its title (by the plan kind, or NOM alone with TipoPlan 0).
void CrearNivelOficial(int Fichero, int Lista, qint64 Codigo, int TipoPlan, const QString& Campos,
                       const QString& Valores) {
  if (LocalizarRegistro(Fichero, Codigo)) return;
  bool hallado = false;
  const QString titulo =
      TipoPlan == 0 ? NombreOficial(Lista, Codigo, hallado) : TituloOficial(Lista, Codigo, TipoPlan, hallado);
  if (!hallado) return;
  EscribirNivel(Fichero, Codigo, titulo, Campos, Valores);
}

QString Enteros(std::initializer_list<qint64> Valores) {
  QStringList l;
  for (qint64 v : Valores) l << QString::number(v);
  return l.join(kSeparador);
}

}  // namespace

QString NombreOficial(int Lista, qint64 Codigo, bool& Hallado) {
  Hallado = LocalizarRegistro2Claves(FicheroPlanOficial, Lista, Codigo);
  return Hallado ? Columna907("NOM") : QString();
}

QString TituloOficial(int Lista, qint64 Codigo, int TipoPlan, bool& Hallado) {
  Hallado = LocalizarRegistro2Claves(FicheroPlanOficial, Lista, Codigo);
  if (!Hallado) return QString();
  const QString nom = Columna907("NOM");
  if (TipoPlan == 1 || TipoPlan == 2) return nom;
  const QString otro = Columna907(TipoPlan == 3 || TipoPlan == 4 ? "TIT2" : "TIT3");
  return otro.isEmpty() ? nom : otro;
}

bool NivelConocido(int Fichero, int Lista, qint64 Codigo) {
  return LocalizarRegistro(Fichero, Codigo) || LocalizarRegistro2Claves(FicheroPlanOficial, Lista, Codigo);
}

QString ProponerCodigoSubcuenta(const QString& Texto, int Digitos, int Fichero) {
  QString t = Texto.trimmed();
  if (t.size() == 3 && Digitos > 3) {
    bool numero = false;
    t.toInt(&numero);
    if (numero) {
      // The highest stored code of the account: between its first and its
      // last possible code, both of Digitos digits.
      const int resto = Digitos - 3;
      const TConsultaAbierta q(
          AbrirConsulta(Fichero, QStringLiteral("COD"), QStringLiteral("COD"), 1, FiltroSubcuentasCuenta(t, Digitos)));
      if (q && !q->Eof()) {
        const QString ultimo = q->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
        const qint64 siguiente = (TextoAEntero(ultimo) % Potencia10(resto)) + 1;
        // A full account keeps its first code rather than run into the
        // next account.
        if (ultimo.size() == Digitos && siguiente < Potencia10(resto)) t += QString::number(siguiente);
      }
    }
  }
  if (t.size() != Digitos) t = ExpandirCuenta(t, Digitos);
  return t;
}

void CrearNivelesSubcuenta(const QString& Codigo, const QString& Titulo, int DigitosAuxiliar, int TipoPlan) {
  const TNivelesCodigo n = NivelesCodigo(Codigo, DigitosAuxiliar);
  CrearNivelOficial(FicheroGrupos2008, ListaGrupos2008, n.Grupo, TipoPlan, QString(), QString());
  CrearNivelOficial(FicheroSubgrupos2008, ListaSubgrupos2008, n.Subgrupo, TipoPlan, QStringLiteral("GRU"),
                    QString::number(n.Grupo));
  CrearNivelOficial(FicheroCuentas2008, ListaCuentas2008, n.Cuenta, TipoPlan, QStringLiteral("GRU,SUB"),
                    Enteros({n.Grupo, n.Subgrupo}));
  if (DigitosAuxiliar != 0 && n.Auxiliar != 0 && !LocalizarRegistro(FicheroAuxiliares2008, n.Auxiliar))
    EscribirNivel(FicheroAuxiliares2008, n.Auxiliar, Titulo, QStringLiteral("GRU,SUB,CTA"),
                  Enteros({n.Grupo, n.Subgrupo, n.Cuenta}));
}

void CrearNivelesSuperiores(qint64 Grupo, qint64 Subgrupo, qint64 Cuenta) {
  CrearNivelOficial(FicheroGrupos2008, ListaGrupos2008, Grupo, 0, QString(), QString());
  if (Subgrupo != 0)
    CrearNivelOficial(FicheroSubgrupos2008, ListaSubgrupos2008, Subgrupo, 0, QStringLiteral("GRU"),
                      QString::number(Subgrupo / 10));
  if (Cuenta != 0)
    CrearNivelOficial(FicheroCuentas2008, ListaCuentas2008, Cuenta, 0, QStringLiteral("GRU,SUB"),
                      Enteros({Grupo, Subgrupo}));
}

TCadenaFiltro FiltroSubcuentasCuenta(const QString& Cuenta, int Digitos) {
  const int resto = Digitos - 3;
  return TCadenaFiltro{MayorIgual(QStringLiteral("COD"), Cuenta + QString(resto, QLatin1Char('0'))),
                       MenorIgual(QStringLiteral("COD"), Cuenta + QString(resto, QLatin1Char('9')))};
}

TCadenaFiltro FiltroMovimientosSubcuenta(const QString& Codigo) {
  return TCadenaFiltro{Igual(QStringLiteral("CTA"), Codigo), MayorIgual(QStringLiteral("FEC"), 20080101)};
}

bool SubcuentaConMovimientos(const QString& Codigo) {
  const TConsultaAbierta q(AbrirConsulta(7, QString(), QStringLiteral("CTA"), 0, FiltroMovimientosSubcuenta(Codigo)));
  return q && !q->Eof();
}

void GenerarCuentasAuxiliares(int DigitosPlan, int DigitosAuxiliar,
                              const std::function<void(const QString& Texto)>& Aviso) {
  if (DigitosAuxiliar <= 0 || DigitosAuxiliar >= DigitosPlan) return;
  const qint64 divisor = Potencia10(DigitosPlan - DigitosAuxiliar);
  TransaccionAsiento transaccion(TFicheroTransaccion{415});
  const TConsultaAbierta q(
      AbrirConsulta(415, QStringLiteral("COD"), QStringLiteral("COD,NOM,GRU,SUB,CTA"), 4));
  if (!q) return;
  for (q->First(); !q->Eof(); q->Next()) {
    const QString codigo = q->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
    if (Aviso) Aviso(codigo + QStringLiteral(" ") + q->FieldByName(QStringLiteral("NOM"))->AsString().trimmed());
    const qint64 auxiliar = TextoAEntero(codigo) / divisor;
    const qint64 gru = q->FieldByName(QStringLiteral("GRU"))->AsInteger();
    const qint64 sub = q->FieldByName(QStringLiteral("SUB"))->AsInteger();
    const qint64 cta = q->FieldByName(QStringLiteral("CTA"))->AsInteger();
    ModificarRegistroExistente(415, codigo, QStringLiteral("CTAAUX"), QString::number(auxiliar));
    const QString clave = QString::number(auxiliar);
    if (!InsertarRegistro(FicheroAuxiliares2008, clave))
      throw ErrorBaseDatos(TextoRegistroNoGrabado(FicheroAuxiliares2008, UltimoErrorInsercion()));
    ModificarRegistroExistente(FicheroAuxiliares2008, clave, QStringLiteral("GRU,SUB,CTA"), Enteros({gru, sub, cta}));
    if (!LocalizarRegistro(FicheroAuxiliares2008, auxiliar)) continue;
    QVariant nombre;
    LeerCampo(FicheroAuxiliares2008, QStringLiteral("NOM"), nombre);
    if (!nombre.isNull() && !nombre.toString().trimmed().isEmpty()) continue;
    if (!LocalizarRegistro(FicheroCuentas2008, cta)) continue;
    QVariant titulo;
    LeerCampo(FicheroCuentas2008, QStringLiteral("NOM"), titulo);
    ModificarRegistroExistente(FicheroAuxiliares2008, clave, QStringLiteral("NOM"), titulo.toString());
  }
  transaccion.Confirmar();
}
