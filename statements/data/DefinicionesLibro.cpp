#include "statements/data/DefinicionesLibro.h"

#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QChar kSep(0x00FF);
const QString kInstall = QStringLiteral("INSTALL");

QList<TFilaDefinicion> Leer(int Fichero, const QString& Orden, const QString& Campos, const QString& Numero,
                            const TCadenaFiltro& Filtro) {
  QList<TFilaDefinicion> r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, Orden, Campos, 0, Filtro));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TFilaDefinicion f;
    f.Numero = static_cast<int>(c->FieldByName(Numero)->AsInteger());
    f.Cuentas = c->FieldByName(QStringLiteral("CTAS"))->AsString();
    if (TField* contra = c->FindField(QStringLiteral("CONTRA"))) f.Contra = contra->AsString();
    r << f;
  }
  return r;
}

}  // namespace

QList<TFilaDefinicion> LeerTipoLibro(int Tipo) {
  return Leer(9, QStringLiteral("TIP,NUM"), QStringLiteral("NUM,CTAS,CONTRA"), QStringLiteral("NUM"),
              TCadenaFiltro{Igual(QStringLiteral("TIP"), Tipo)});
}

QList<TFilaDefinicion> LeerDefectosLibro(int TipoDefecto) {
  QList<TFilaDefinicion> r = Leer(907, QStringLiteral("TIP,COD"), QStringLiteral("COD,CTAS"), QStringLiteral("COD"),
                                  TCadenaFiltro{Igual(QStringLiteral("TIP"), TipoDefecto),
                                                TCondicion("(CTAS<>'' AND CTAS IS NOT NULL)"_sql)});
  // The in-memory system tables compare text with trailing blanks cut, as
  // the engines do; a list that holds nothing else is no default either.
  r.removeIf([](const TFilaDefinicion& f) { return f.Cuentas.trimmed().isEmpty(); });
  return r;
}

QString TextoClaveAnexo(const QList<std::pair<int, QString>>& Lineas) {
  QStringList partes;
  for (const auto& [numero, cuentas] : Lineas) {
    if (cuentas.isEmpty()) continue;
    partes << QString::number(numero) << cuentas;
  }
  return partes.join(kSep);
}

QList<std::pair<int, QString>> LineasClaveAnexo(const QString& Texto) {
  QList<std::pair<int, QString>> r;
  if (Texto.isEmpty()) return r;
  const QStringList p = Texto.split(kSep);
  for (qsizetype i = 0; i + 1 < p.size(); i += 2) r.append({p.at(i).toInt(), p.at(i + 1)});
  return r;
}

QList<std::pair<int, QString>> LeerClaveAnexo(int Tipo) {
  const QString clave = Tipo == 60 ? QStringLiteral("CON6") : Tipo == 70 ? QStringLiteral("CON7") : QString();
  if (clave.isEmpty()) return {};
  QString valor;
  LeerConfiguracionActual(kInstall, clave, valor);
  return LineasClaveAnexo(valor);
}

void GrabarClaveAnexo(int Tipo, const QList<std::pair<int, QString>>& Lineas) {
  const QString clave = Tipo == 60 ? QStringLiteral("CON6") : Tipo == 70 ? QStringLiteral("CON7") : QString();
  if (clave.isEmpty()) return;
  const QString valor = TextoClaveAnexo(Lineas);
  if (valor.isEmpty())
    BorrarConfiguracionActual(kInstall, clave);
  else
    GrabarConfiguracionActual(kInstall, clave, valor);
}

TFamiliaLibro FamiliaLibro(int Tipo) {
  switch (Tipo) {
    case 1: case 2: case 3: case 4: return TFamiliaLibro::Plan1990;
    case 14: case 16: case 17: case 24: case 28: case 31: return TFamiliaLibro::Balance;
    case 13: case 15: case 18: case 25: case 29: case 32: return TFamiliaLibro::PerdidasGanancias;
    case 19: case 21: case 26: case 33: return TFamiliaLibro::IngresosGastos;
    case 20: case 22: case 23: case 27: case 30: case 34: return TFamiliaLibro::Patrimonio;
    default: return TFamiliaLibro::Memoria;
  }
}

TMarcasLista MarcasFamilia(TFamiliaLibro Familia) {
  TMarcasLista m;
  m.Saldo = Familia == TFamiliaLibro::Balance || Familia == TFamiliaLibro::Plan1990;
  m.Nueve = Familia == TFamiliaLibro::IngresosGastos;
  return m;
}

TLadoLineaLibro LadoLineaLibro(int Numero) {
  if (Numero <= 0) return {1, Numero};
  const int lado = (Numero - 1) / 100 + 1;
  return {lado, Numero - 100 * (lado - 1)};
}

bool LineaDesglose(int Tipo, int Numero) {
  if (Tipo == 14 || Tipo == 16) return Numero >= 30 && Numero <= 39;
  if (Tipo == 13 || Tipo == 15) return Numero >= 30 && Numero <= 58;
  if (Tipo == 18) return Numero >= 62 && Numero <= 81;
  return false;
}

QString CuentaNormalizada(const QString& Cuenta, int DigitosPlan) {
  // Kind 3 keeps the digits and pads them with zeros on the left.
  return NormalizarTexto(Cuenta, 3, DigitosPlan);
}

bool CoincideCuenta(const QString& Cuenta, const QString& Prefijo) { return Cuenta.startsWith(Prefijo); }

TDefinicionLibro::TDefinicionLibro(const QList<TFilaDefinicion>& Filas, TMarcasLista Marcas) {
  for (const TFilaDefinicion& f : Filas) lineas_.insert(f.Numero, ListaCuentas(f.Cuentas, Marcas));
}

TDefinicionLibro TDefinicionLibro::Leer(int Tipo) {
  return TDefinicionLibro(LeerTipoLibro(Tipo), MarcasFamilia(FamiliaLibro(Tipo)));
}

QList<std::pair<int, QList<TElementoLista>>> TDefinicionLibro::Compacta() const {
  QList<std::pair<int, QList<TElementoLista>>> r;
  for (auto it = lineas_.cbegin(); it != lineas_.cend(); ++it)
    if (!it.value().isEmpty()) r.append({it.key(), it.value()});
  return r;
}

bool TDefinicionLibro::Cubre(const QString& Cuenta) const {
  for (const QList<TElementoLista>& l : lineas_)
    for (const TElementoLista& e : l)
      if (!e.Cuentas.isEmpty() && CoincideCuenta(Cuenta, e.Cuentas)) return true;
  return false;
}
