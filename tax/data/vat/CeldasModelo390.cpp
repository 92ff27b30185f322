#include "tax/data/vat/CeldasModelo390.h"

#include <cmath>

#include "accounting/Asientos.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

struct TPrefijo {
  const char* Texto;
  int Tipo;
  const char* Columna;
};
// In the order the rule tests them.
constexpr TPrefijo kPrefijos[] = {{"Texto", tcTexto390, "TEX"},
                                  {"Fecha", tcFecha390, "FEC"},
                                  {"Importe", tcImporte390, "IMP"},
                                  {"Entero", tcEntero390, "ENT"},
                                  {"Numero", tcNumero390, "NUMER"}};

const TPrefijo* PrefijoDe(int Tipo) {
  for (const TPrefijo& p : kPrefijos)
    if (p.Tipo == Tipo) return &p;
  return nullptr;
}

// A key is usable when none of its values is empty or zero.
bool ClaveValida(const QVariantList& Clave) {
  if (Clave.isEmpty()) return false;
  for (const QVariant& v : Clave) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
      if (v.toString().trimmed().isEmpty()) return false;
    } else if (v.toLongLong() == 0) {
      return false;
    }
  }
  return true;
}

TCadenaFiltro FiltroClave(const TAlmacenCeldas390& Almacen, const QVariantList& Clave) {
  TCadenaFiltro f;
  for (int i = 0; i < Almacen.ColumnasClave.size() && i < Clave.size(); ++i)
    f.Anadir(Igual(Almacen.ColumnasClave[i], Clave[i]));
  return f;
}

// The value of a cell as its column takes it.
QVariant ValorTipado(const TCelda390& c) {
  switch (c.Tipo) {
    case tcTexto390: return c.Valor.toString();
    case tcImporte390:
    case tcNumero390: return c.Valor.toDouble();
    default: return c.Valor.toLongLong();
  }
}

}  // namespace

bool ClaveCampo390(const QString& Nombre, TClaveCelda390& Clave) {
  for (const TPrefijo& p : kPrefijos) {
    const QLatin1String prefijo(p.Texto);
    if (!Nombre.startsWith(prefijo)) continue;
    const QString resto = Nombre.mid(prefijo.size());
    bool ok = false;
    const int n = resto.toInt(&ok);
    // Only digits: "Importe12a" or "Importe-3" name no cell.
    for (QChar ch : resto)
      if (!ch.isDigit()) ok = false;
    if (!ok || n <= 0) return false;
    Clave = {p.Tipo, n};
    return true;
  }
  return false;
}

QString NombreCampo390(int Tipo, int Numero) {
  const TPrefijo* p = PrefijoDe(Tipo);
  return p ? QLatin1String(p->Texto) + QString::number(Numero) : QString();
}

bool CeldaVacia390(const TCelda390& Celda) {
  switch (Celda.Tipo) {
    case tcTexto390: return Celda.Valor.toString().isEmpty();
    case tcImporte390: return std::llround(Celda.Valor.toDouble() * 100.0) == 0;
    case tcNumero390: return Celda.Valor.toDouble() == 0.0;
    default: return Celda.Valor.toLongLong() == 0;
  }
}

TAlmacenCeldas390 AlmacenCeldas390_2009() { return {181, {QStringLiteral("ANO")}}; }
TAlmacenCeldas390 AlmacenCeldas390_2014() { return {482, {QStringLiteral("ANO"), QStringLiteral("TIPDEC")}}; }
TAlmacenCeldas390 AlmacenCeldas390_2008() { return {81, {QStringLiteral("EJE")}}; }
TAlmacenCeldas390 AlmacenCeldasProgramas390(int Fichero) {
  return {Fichero, {QStringLiteral("ANO"), QStringLiteral("TIPDEC"), QStringLiteral("EMP")}};
}

TCeldas390 LeerCeldas390(const TAlmacenCeldas390& Almacen, const QVariantList& Clave) {
  TCeldas390 r;
  if (!ClaveValida(Clave)) return r;
  const QString orden = Almacen.ColumnasClave.join(QLatin1Char(',')) + QStringLiteral(",TIP,NUM");
  const TConsultaAbierta c(
      AbrirConsulta(Almacen.Fichero, orden, orden + QStringLiteral(",TEX,IMP,FEC,ENT,NUMER"), 0, FiltroClave(Almacen, Clave)));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TDataSet* d = c.get();
    TCelda390 celda;
    celda.Tipo = static_cast<int>(d->FieldByName(QStringLiteral("TIP"))->AsInteger());
    celda.Numero = static_cast<int>(d->FieldByName(QStringLiteral("NUM"))->AsInteger());
    const TPrefijo* p = PrefijoDe(celda.Tipo);
    if (!p || celda.Numero <= 0) continue;
    TField* f = d->FieldByName(QLatin1String(p->Columna));
    switch (celda.Tipo) {
      case tcTexto390: celda.Valor = f->AsString(); break;
      case tcImporte390:
      case tcNumero390: celda.Valor = f->AsFloat(); break;
      default: celda.Valor = static_cast<qlonglong>(f->AsInteger()); break;
    }
    r << celda;
  }
  return r;
}

void GrabarCeldas390(const TAlmacenCeldas390& Almacen, const QVariantList& Clave, const TCeldas390& Celdas) {
  if (!ClaveValida(Clave)) return;
  TransaccionAsiento t(TFicheroTransaccion{Almacen.Fichero});
  BorrarRegistros(Almacen.Fichero, FiltroClave(Almacen, Clave));
  QStringList clave;
  for (const QVariant& v : Clave) clave << v.toString();
  for (const TCelda390& c : Celdas) {
    const TPrefijo* p = PrefijoDe(c.Tipo);
    if (!p || c.Numero <= 0 || CeldaVacia390(c)) continue;
    const QStringList k = clave + QStringList{QString::number(c.Tipo), QString::number(c.Numero)};
    const QString columna = QLatin1String(p->Columna);
    if (InsertarRegistroConCampos(Almacen.Fichero, k, {columna}, {ValorTipado(c)}, true)) continue;
    // A file that takes no single statement: the shared two-step write.
    TValoresAsiento().Valor(columna, ValorTipado(c)).GrabarConClave(Almacen.Fichero, k, true);
  }
  t.Confirmar();
}

void BorrarCeldas390(const TAlmacenCeldas390& Almacen, const QVariantList& Clave) {
  if (!ClaveValida(Clave)) return;
  TransaccionAsiento t(TFicheroTransaccion{Almacen.Fichero});
  BorrarRegistros(Almacen.Fichero, FiltroClave(Almacen, Clave));
  t.Confirmar();
}

void CopiarCeldas390(const TCeldas390& Celdas, RegistroModelo390& Registro) {
  // The record's own setters skip a number outside its array.
  for (const TCelda390& c : Celdas) {
    switch (c.Tipo) {
      case tcTexto390: Registro.setTextos(c.Numero, c.Valor.toString()); break;
      case tcImporte390: Registro.setImportes(c.Numero, c.Valor.toDouble()); break;
      case tcFecha390: Registro.setFechas(c.Numero, c.Valor.toInt()); break;
      case tcEntero390: Registro.setEnteros(c.Numero, c.Valor.toInt()); break;
      case tcNumero390: Registro.setNumeros(c.Numero, c.Valor.toDouble()); break;
      default: break;
    }
  }
}

void CopiarCeldas390(const TCeldas390& Celdas, RegistroBorrador390& Registro) {
  auto dentro = [](int n, int Ultimo) { return n >= 1 && n <= Ultimo; };
  for (const TCelda390& c : Celdas) {
    switch (c.Tipo) {
      case tcTexto390:
        if (dentro(c.Numero, decltype(Registro.Textos)::Ultimo())) Registro.Textos[c.Numero] = c.Valor.toString();
        break;
      case tcImporte390:
        if (dentro(c.Numero, decltype(Registro.Importes)::Ultimo())) Registro.Importes[c.Numero] = c.Valor.toDouble();
        break;
      case tcFecha390:
        if (dentro(c.Numero, decltype(Registro.Fechas)::Ultimo())) Registro.Fechas[c.Numero] = c.Valor.toInt();
        break;
      case tcNumero390:
        if (dentro(c.Numero, decltype(Registro.Numeros)::Ultimo())) Registro.Numeros[c.Numero] = c.Valor.toDouble();
        break;
      default: break;  // the draft has no integers
    }
  }
}
