#include "accounting/TraspasoSociedades.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "data/AccesoRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QChar kSep(0x00FF);
constexpr int kBase = 14000;
constexpr int kPrimerAno = 2010;

// The columns of a target file: their kinds by name, and its key columns.
struct TDestino {
  QHash<QString, TFieldType> Tipos;
  QStringList Claves;
  QStringList Columnas;  // non-key columns in file order
};

TDestino Destino(int Fichero) {
  TAccesoFichero acceso;
  if (!AccesoFichero(Fichero, acceso))
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(Fichero));
  TDestino d;
  d.Claves = acceso.Aplicacion->Claves[acceso.Slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& c : d.Claves) c = c.trimmed().toUpper();
  for (const TFieldDef& f : acceso.Columnas()) {
    const QString n = f.Name.toUpper();
    d.Tipos.insert(n, f.DataType);
    if (!d.Claves.contains(n)) d.Columnas << n;
  }
  return d;
}

QString Texto(const QVariant& v, TFieldType Tipo) {
  switch (Tipo) {
    case ftFloat: return TextoGeneral(v.toDouble(), 15);
    case ftInteger: return QString::number(v.toLongLong());
    default: return v.toString();
  }
}

QVariant Valor(TDataSet* d, const QString& Columna) {
  QVariant v;
  LeerCampoConsulta(d, Columna, v);
  return v;
}

QSet<QString> ColumnasConsulta(TDataSet* d) {
  QSet<QString> c;
  for (const TFieldDef& f : d->FieldDefs()) c.insert(f.Name.toUpper());
  return c;
}

// Writes the target columns of Pares (target ← source) from the row into
// the record Clave of Fichero, inserted first when missing. Memo columns
// go on their own; binaries are never copied.
void Escribir(int Fichero, const TDestino& D, const QString& Clave, TDataSet* Fila,
              const QList<QPair<QString, QString>>& Pares) {
  if (!InsertarRegistro(Fichero, Clave))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero ") + QString::number(Fichero));
  QStringList columnas, valores;
  QList<QPair<QString, QString>> memos;
  for (const auto& [destino, origen] : Pares) {
    const TFieldType tipo = D.Tipos.value(destino, ftUnknown);
    if (tipo == ftMemo) {
      memos.append({destino, Valor(Fila, origen).toString()});
      continue;
    }
    if (tipo != ftString && tipo != ftInteger && tipo != ftFloat) continue;
    columnas << destino;
    valores << Texto(Valor(Fila, origen), tipo);
  }
  if (!columnas.isEmpty() &&
      !ModificarRegistro(Fichero, Clave, columnas.join(QLatin1Char(',')), valores.join(kSep)))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero ") + QString::number(Fichero));
  for (const auto& [columna, texto] : memos)
    if (!ModificarRegistroMemo(Fichero, Clave, columna, texto))
      throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero ") +
                           QString::number(Fichero));
}

// The year clause "(EJE=2010 OR EJE=2012)" of the years with a period, as
// a typed condition.
TCondicion ClausulaAnos(const QString& Columna, const TPeticionTraspasoSociedades& p) {
  QList<TCondicion> partes;
  for (int i = 0; i < 4; ++i)
    if (!p.Periodos[i].isEmpty()) partes << Igual(Columna, kPrimerAno + i);
  if (partes.isEmpty()) return TCondicion("1=0"_sql);
  return partes.size() == 1 ? partes.first() : TCondicion::O(partes);
}

enum TCondicionPaso { cpEmpresa, cpEmpresaEMP, cpEmpresaCOD, cpCajas };

struct TPaso {
  int Origen;
  const char* Orden;      // the source key in query order
  TCondicionPaso Condicion;
  int Destino;
  const char* Linea;      // the target key's column after the period ("" none)
  const char* Columnas;   // the listed columns; null: every column after the key
};

// In the order the import runs them; the source key's first column is the
// fiscal year except for the company-only and box files.
const TPaso kPasos[] = {
    {14005, "COD,LIN", cpEmpresa, 130, "LIN", nullptr},
    {14006, "COD,LIN", cpEmpresa, 136, "LIN", nullptr},
    {14056, "EJE,COD", cpEmpresaCOD, 456, "",
     "FIJ,NOFIJ,FECCIE,PAG,OBS1,OBS2,FECINI,FECFIN,FECIMP,FECINR,RES1,RES2,RES3,RES4,APL1,APL2,APL3,APL4,APL5,"
     "APL6,APL7,APL8,REF1,REF2,VOLOPE,MECE"},
    {14022, "EJE,COD", cpEmpresaCOD, 456, "",
     "ICCOP,ICEXT,GECOO,GEEXT,GGCOP,GGEXT,INYDIS,AUMCOO,AUMEXT,DISCOO,DISEXT,DOTCOO,DOTEXT,RESINV,FACCOO,FACEXT,"
     "BICOO,BIEXT,RESCOO,RESEXT,GASFO1,GASFO2"},
    {14019, "EJE,COD", cpEmpresaCOD, 456, "", "BASBON,BASDEC,RET,DIV1,DIV2"},
    {14043, "EJE,EMP", cpEmpresaEMP, 143, "", nullptr},
    {14049, "EJE,COD", cpEmpresaCOD, 149, "", nullptr},
    {14023, "EJE,EMP,COD", cpEmpresaEMP, 124, "COD", nullptr},
    {14031, "EJE,EMP,COD", cpEmpresaEMP, 131, "COD", nullptr},
    {14020, "EJE,EMP,COD", cpEmpresaEMP, 120, "COD", nullptr},
    {14065, "EJE,COD", cpEmpresaCOD, 166, "", nullptr},
    {14007, "EJE,COD,LIN", cpEmpresaCOD, 138, "LIN", nullptr},
    {14025, "EJE,EMP,COD", cpEmpresaEMP, 127, "COD", nullptr},
    {14026, "EJE,EMP,COD", cpEmpresaEMP, 128, "COD", nullptr},
    {14087, "EJE,COD,LIN", cpEmpresaCOD, 188, "LIN", nullptr},
    {14069, "EJE,COD", cpEmpresaCOD, 169, "", nullptr},
    {14030, "COD,ANO,DAT", cpCajas, 140, "DAT", nullptr},
    {14040, "COD,ANO,DAT", cpCajas, 160, "DAT", nullptr},
    {14090, "COD,ANO,DAT", cpCajas, 150, "DAT", nullptr},
};

TCadenaFiltro Filtro(const TPaso& paso, const TPeticionTraspasoSociedades& p) {
  switch (paso.Condicion) {
    case cpEmpresa: return TCadenaFiltro{Igual(QStringLiteral("COD"), p.Empresa)};
    case cpEmpresaEMP:
      return TCadenaFiltro{Igual(QStringLiteral("EMP"), p.Empresa), ClausulaAnos(QStringLiteral("EJE"), p)};
    case cpEmpresaCOD:
      return TCadenaFiltro{Igual(QStringLiteral("COD"), p.Empresa), ClausulaAnos(QStringLiteral("EJE"), p)};
    case cpCajas:
      return TCadenaFiltro{Igual(QStringLiteral("COD"), p.Empresa), ClausulaAnos(QStringLiteral("ANO"), p)};
  }
  return {};
}

void Copiar(const TPaso& paso, const TPeticionTraspasoSociedades& p, TResultadoTraspasoSociedades& r) {
  TConsultaAbierta q(AbrirConsulta(paso.Origen, QString::fromLatin1(paso.Orden), QStringLiteral("*"), 0,
                                   Filtro(paso, p)));
  if (!q) throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(paso.Origen));
  const TDestino d = Destino(paso.Destino);
  const QStringList claveOrigen = QString::fromLatin1(paso.Orden).split(QLatin1Char(','));
  const QSet<QString> origen = ColumnasConsulta(q.get());
  // Target column ← same-named source column, for the columns both have.
  QList<QPair<QString, QString>> pares;
  if (paso.Columnas) {
    for (const QString& c : QString::fromLatin1(paso.Columnas).split(QLatin1Char(',')))
      if (d.Tipos.contains(c) && origen.contains(c)) pares.append({c, c});
  } else {
    for (const QString& c : d.Columnas)
      if (origen.contains(c) && !claveOrigen.contains(c)) pares.append({c, c});
    for (const TFieldDef& f : q->FieldDefs()) {
      const QString n = f.Name.toUpper();
      if (!claveOrigen.contains(n) && !d.Tipos.contains(n)) {
        const QString omitida = QString::number(paso.Origen) + QLatin1Char('.') + n;
        if (!r.ColumnasOmitidas.contains(omitida)) r.ColumnasOmitidas << omitida;
      }
    }
  }
  const QString ano = paso.Condicion == cpCajas ? QStringLiteral("ANO") : QStringLiteral("EJE");
  const QString linea = QString::fromLatin1(paso.Linea);
  for (q->First(); !q->Eof(); q->Next()) {
    QStringList clave;
    if (paso.Condicion != cpEmpresa) {
      const int i = Valor(q.get(), ano).toInt() - kPrimerAno;
      if (i < 0 || i > 3 || p.Periodos[i].isEmpty()) continue;
      clave << p.Periodos[i];
    }
    if (!linea.isEmpty()) clave << Texto(Valor(q.get(), linea), d.Tipos.value(linea, ftString));
    Escribir(paso.Destino, d, clave.join(kSep), q.get(), pares);
    ++r.Registros;
  }
}

void Empresa(const TPeticionTraspasoSociedades& p, TResultadoTraspasoSociedades& r, QString& Caracteristicas) {
  if (!LocalizarRegistro(kBase + 1, p.Empresa)) return;
  r.EmpresaEncontrada = true;
  QVariant carsoc, cnae;
  LeerCampo(kBase + 1, QStringLiteral("CARSOC"), carsoc);
  LeerCampo(kBase + 1, QStringLiteral("CNAE"), cnae);
  Caracteristicas = carsoc.toString();
  if (!InsertarRegistro(12, QStringLiteral("12")) ||
      !ModificarRegistro(12, QStringLiteral("12"), QStringLiteral("PERCON"), Caracteristicas))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12"));
  if (LocalizarRegistro(49, 1) && !ModificarRegistro(49, QStringLiteral("1"), QStringLiteral("CNAE93"), cnae.toString()))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 49"));
}

void Personas(const TPeticionTraspasoSociedades& p, TResultadoTraspasoSociedades& r) {
  TConsultaAbierta q(AbrirConsulta(kBase + 88, QStringLiteral("EMP,NUM"), QStringLiteral("*"), 0,
                                   TCadenaFiltro{Igual(QStringLiteral("EMP"), p.Empresa)}));
  if (!q) throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero 14088"));
  const TDestino d = Destino(33);
  const QSet<QString> origen = ColumnasConsulta(q.get());
  auto pares = [&](std::initializer_list<QPair<const char*, const char*>> lista) {
    QList<QPair<QString, QString>> l;
    for (const auto& [destino, fuente] : lista) {
      const QString a = QString::fromLatin1(destino), b = QString::fromLatin1(fuente);
      if (d.Tipos.contains(a) && origen.contains(b)) l.append({a, b});
    }
    return l;
  };
  for (q->First(); !q->Eof(); q->Next()) {
    const QString nif = Valor(q.get(), QStringLiteral("NIF")).toString();
    QString clave;
    if (!nif.trimmed().isEmpty() && LocalizarRegistroCampos(33, QStringLiteral("NIF"), nif)) {
      QVariant num;
      LeerCampo(33, QStringLiteral("NUM"), num);
      clave = QStringLiteral("1") + kSep + QString::number(num.toLongLong());
    } else {
      QVariant num;
      SiguienteCodigo(33, QStringLiteral("1"), num);
      clave = QStringLiteral("1") + kSep + QString::number(num.toLongLong());
      Escribir(33, d, clave, q.get(), pares({{"NIF", "NIF"}, {"NOMCOM", "NOM"}, {"PROPAI", "PRO"}}));
    }
    auto marcado = [&](const char* c) { return Valor(q.get(), QString::fromLatin1(c)).toString() == QStringLiteral("*"); };
    QList<QPair<QString, QString>> papeles;
    QStringList fijos, valores;
    if (marcado("SOC")) {
      papeles << pares({{"SOCPOR", "PORPAR"}, {"SOCNOM", "NOMI"}, {"SOCADQ", "FECADQ"}, {"SOCVEN", "FECVEN"}});
      fijos << QStringLiteral("SOCIO");
    }
    if (marcado("ADM")) {
      papeles << pares({{"ADMPOD", "FECPOD"}, {"ADMCES", "FECCES"}});
      fijos << QStringLiteral("ADM");
    }
    if (marcado("REP")) {
      papeles << pares({{"POD", "FECREP"}, {"REPVEN", "FECFIN"}, {"NOTAR", "NOTA"}});
      fijos << QStringLiteral("REP");
    }
    if (!papeles.isEmpty()) Escribir(33, d, clave, q.get(), papeles);
    for (const QString& f : fijos)
      if (!ModificarRegistro(33, clave, f, QStringLiteral("*")))
        throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 33"));
    ++r.Personas;
  }
}

}  // namespace

TResultadoTraspasoSociedades TraspasarSociedades(const TPeticionTraspasoSociedades& Peticion, int Hoy) {
  TResultadoTraspasoSociedades r;
  QString caracteristicas;
  {
    TransaccionAsiento t(true);
    Empresa(Peticion, r, caracteristicas);
    Personas(Peticion, r);
    for (const TPaso& paso : kPasos) Copiar(paso, Peticion, r);
    t.Confirmar();
  }
  if (r.EmpresaEncontrada) ParametrosActual().CaracteristicasSociedades = caracteristicas;
  if (!InsertarRegistro(12, QStringLiteral("512")) ||
      !ModificarRegistro(12, QStringLiteral("512"), QStringLiteral("DIG"), QString::number(Hoy)))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12"));
  return r;
}

QString PeriodoTreintaYUnoDiciembre(int Ano) {
  const int dia = Ano * 10000 + 1231;
  TConsultaAbierta q(AbrirConsulta(20, QStringLiteral("INI,COD"), QStringLiteral("COD,INI,FIN"), 0,
                                   TCadenaFiltro{MenorIgual(QStringLiteral("INI"), dia),
                                                 MayorIgual(QStringLiteral("FIN"), dia)}));
  if (!q) return {};
  q->First();
  return q->Eof() ? QString() : Valor(q.get(), QStringLiteral("COD")).toString();
}

std::array<bool, 4> AnosConDatosSociedades(int Empresa) {
  std::array<bool, 4> anos{};
  for (int fichero : {kBase + 30, kBase + 40}) {
    TConsultaAbierta q(AbrirConsulta(fichero, QStringLiteral("COD,ANO,DAT"), QStringLiteral("ANO"), 0,
                                     TCadenaFiltro{Igual(QStringLiteral("COD"), Empresa),
                                                   MayorIgual(QStringLiteral("ANO"), kPrimerAno),
                                                   MenorIgual(QStringLiteral("ANO"), kPrimerAno + 3)}));
    if (!q) continue;
    for (q->First(); !q->Eof(); q->Next()) {
      const int i = Valor(q.get(), QStringLiteral("ANO")).toInt() - kPrimerAno;
      if (i >= 0 && i < 4) anos[i] = true;
    }
  }
  return anos;
}
