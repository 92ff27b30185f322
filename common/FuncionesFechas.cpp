#include "common/FuncionesFechas.h"

#include <cmath>

#include "common/FuncionesNumeros.h"

namespace {

int componer(int ano, int mes, int dia) { return ano * 10000 + mes * 100 + dia; }

// The next day, rolling over months and years.
void avanzarDia(TPartesFecha& f) {
  ++f.Dia;
  if (f.Dia > DiasMes(f.Mes, f.Ano)) {
    f.Dia = 1;
    ++f.Mes;
    if (f.Mes > 12) {
      f.Mes = 1;
      ++f.Ano;
    }
  }
}

void retrocederDia(TPartesFecha& f) {
  --f.Dia;
  if (f.Dia < 1) {
    --f.Mes;
    if (f.Mes < 1) {
      f.Mes = 12;
      --f.Ano;
    }
    f.Dia = DiasMes(f.Mes, f.Ano);
  }
}

void siguienteMes(TPartesFecha& f) {
  ++f.Mes;
  if (f.Mes > 12) {
    f.Mes = 1;
    ++f.Ano;
  }
}

}  // namespace

TPartesFecha DescomponerFecha(int Fecha) {
  TPartesFecha f;
  f.Ano = Fecha / 10000;
  f.Mes = (Fecha - f.Ano * 10000) / 100;
  f.Dia = Fecha - f.Ano * 10000 - f.Mes * 100;
  return f;
}

int SepararFecha(int Fecha, TPartesFecha* Partes) {
  const TPartesFecha f = DescomponerFecha(Fecha);
  if (Partes) *Partes = f;
  return f.Dia;
}

TPartesFecha DescomponerMesDia(int MesDia) {
  TPartesFecha f;
  f.Dia = MesDia % 100;
  f.Mes = MesDia / 100;
  return f;
}

TPartesFecha DescomponerAnoMes(int AnoMes) {
  TPartesFecha f;
  f.Mes = AnoMes % 100;
  f.Ano = AnoMes / 100;
  return f;
}

int DiasMes(int Mes, int Ano) {
  switch (Mes) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2: {
      const bool bisiesto = Ano != 0 && ((Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0);
      return bisiesto ? 29 : 28;
    }
    default:
      return 0;
  }
}

namespace {

bool esValida(const TPartesFecha& f) {
  return f.Mes >= 1 && f.Mes <= 12 && f.Dia >= 1 && f.Dia <= DiasMes(f.Mes, f.Ano);
}

// Days before 1 January of the year, from year 0 (which is not a leap year
// here, as DiasMes says).
long long diasAntesDeAno(long long ano) {
  if (ano <= 0) return 365 * ano;
  const long long previo = ano - 1;
  return 365 * ano + previo / 4 - previo / 100 + previo / 400;
}

// The running day number of a date; a day past the end of its month counts
// on into the next one, as the day-by-day count reaches it.
long long numeroDia(const TPartesFecha& f) {
  long long dias = diasAntesDeAno(f.Ano) + f.Dia;
  for (int mes = 1; mes < f.Mes; ++mes) dias += DiasMes(mes, f.Ano);
  return dias;
}

// The last valid date at or before the date (as yyyymmdd integers).
TPartesFecha ultimaValidaHasta(TPartesFecha f) {
  if (f.Mes > 12) {
    f.Mes = 12;
    f.Dia = 31;
  } else if (f.Mes < 1) {
    --f.Ano;
    f.Mes = 12;
    f.Dia = 31;
  } else if (f.Dia < 1) {
    f.Dia = 0;
    retrocederDia(f);
  } else if (f.Dia > DiasMes(f.Mes, f.Ano)) {
    f.Dia = DiasMes(f.Mes, f.Ano);
  }
  return f;
}

// Weekday 1 (Monday) to 7 (Sunday) of a running day number.
int diaSemanaDeNumero(long long numero) {
  static const long long kMartes1985 = numeroDia(TPartesFecha{1, 1, 1985});
  const long long resto = ((numero - kMartes1985 + 1) % 7 + 7) % 7;
  return static_cast<int>(resto) + 1;
}

}  // namespace

int DiaSemana(int Fecha) { return diaSemanaDeNumero(numeroDia(DescomponerFecha(Fecha))); }

int SumarDias(int Fecha, int Dias) {
  TPartesFecha f = DescomponerFecha(Fecha);
  for (int i = 0; i < Dias; ++i) avanzarDia(f);
  return componer(f.Ano, f.Mes, f.Dia);
}

int DiasEntreFechas(int Desde, int Hasta, int Tipo) {
  if (Desde > Hasta) return 0;
  if (Tipo == 1 || Tipo == 2) {
    // Every date from Desde to the last valid date not after Hasta, counted
    // from their day numbers. A Desde that is no date counts once, as it
    // stands, and the count goes on from the day after it.
    int dias = 0;
    TPartesFecha f = DescomponerFecha(Desde);
    while (!esValida(f) && componer(f.Ano, f.Mes, f.Dia) <= Hasta) {
      if (Tipo == 1 || DiaSemana(componer(f.Ano, f.Mes, f.Dia)) <= 5) ++dias;
      avanzarDia(f);
    }
    const TPartesFecha hasta = ultimaValidaHasta(DescomponerFecha(Hasta));
    const long long desde = numeroDia(f);
    const long long fin = numeroDia(hasta);
    if (componer(f.Ano, f.Mes, f.Dia) > Hasta || fin < desde) return dias;
    const long long total = fin - desde + 1;
    if (Tipo == 1) return dias + static_cast<int>(total);
    long long laborables = total / 7 * 5;
    for (long long n = desde + total / 7 * 7; n <= fin; ++n)
      if (diaSemanaDeNumero(n) <= 5) ++laborables;
    return dias + static_cast<int>(laborables);
  }
  if (Tipo == 3) {
    const TPartesFecha desde = DescomponerFecha(Desde);
    const TPartesFecha hasta = DescomponerFecha(Hasta);
    const int mesFinal = hasta.Ano * 12 + hasta.Mes;
    TPartesFecha f = desde;
    int dias = 0;
    bool primero = true;
    while (f.Ano * 12 + f.Mes <= mesFinal) {
      const bool ultimoMes = f.Ano * 12 + f.Mes == mesFinal;
      if (primero && desde.Dia != 1) {
        dias += (ultimoMes ? hasta.Dia : DiasMes(f.Mes, f.Ano)) - desde.Dia + 1;
      } else if (ultimoMes) {
        dias += hasta.Dia == DiasMes(f.Mes, f.Ano) ? 30 : hasta.Dia;
      } else {
        dias += 30;
      }
      primero = false;
      siguienteMes(f);
    }
    return dias;
  }
  return 0;
}

int AjustarFecha(int Fecha) {
  TPartesFecha f = DescomponerFecha(Fecha);
  if (f.Dia == 0) {
    retrocederDia(f);
  } else if (f.Dia > DiasMes(f.Mes, f.Ano)) {
    f.Dia = 1;
    siguienteMes(f);
  }
  return componer(f.Ano, f.Mes, f.Dia);
}

int CalcularFechaVencimiento(int Dias, int Fecha, int DiaPago1, int DiaPago2, int DiaPago3) {
  if (Dias == 0 || Fecha == 0) return 0;
  TPartesFecha f = DescomponerFecha(Fecha);
  retrocederDia(f);
  for (int i = 0; i < Dias; ++i) avanzarDia(f);
  // A payment day above 31 is never reached: taken as not given, so that the
  // search below always ends.
  auto valido = [](int dia) { return dia >= 1 && dia <= 31 ? dia : 0; };
  const int pagos[] = {valido(DiaPago1), valido(DiaPago2), valido(DiaPago3)};
  if (pagos[0] == 0 && pagos[1] == 0 && pagos[2] == 0) return componer(f.Ano, f.Mes, f.Dia);
  for (;;) {
    for (int pago : pagos) {
      if (pago != 0 && pago >= f.Dia && DiasMes(f.Mes, f.Ano) >= pago)
        return componer(f.Ano, f.Mes, pago);
    }
    f.Dia = 1;
    siguienteMes(f);
  }
}

QString FechaATexto(double Fecha) {
  const qint64 valor = static_cast<qint64>(std::trunc(Fecha));
  if (valor == 0) return QString();
  const qint64 ano = valor / 10000;
  const qint64 mes = (valor - ano * 10000) / 100;
  const qint64 dia = valor - ano * 10000 - mes * 100;
  // A date of the common range written straight: "dd/mm/aaaa".
  if (valor > 0 && ano <= 9999) {
    const char16_t t[10] = {char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10), u'/',
                            char16_t(u'0' + mes / 10), char16_t(u'0' + mes % 10), u'/',
                            char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10),
                            char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar*>(t), 10);
  }
  return EnteroATexto(dia, 2) + QLatin1Char('/') + EnteroATexto(mes, 2) + QLatin1Char('/') +
         EnteroATexto(ano, 4);
}

QString FechaEnLetra(int Fecha) {
  const TPartesFecha f = DescomponerFecha(Fecha);
  return QString::number(f.Dia) + QStringLiteral(" de ") + NombreMes(f.Mes, false) +
         QStringLiteral(" de ") + QString::number(f.Ano);
}

QString MinutosATexto(double Minutos) {
  if (Minutos == 0) return QString();
  const double total = std::fabs(Minutos);
  const qint64 horas = static_cast<qint64>(std::trunc(total / 60));
  const qint64 minutos = static_cast<qint64>(std::trunc(total - static_cast<double>(horas) * 60));
  QString texto = horas < 100 ? EnteroATexto(horas, 2) : QString::number(horas);
  texto += QLatin1Char(':') + EnteroATexto(minutos, 2) + QLatin1Char('h');
  return Minutos < 0 ? QLatin1Char('-') + texto : texto;
}

QString NombreMes(int Mes, bool Mayusculas) {
  static const char* const kMeses[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                       "Mayo",       "Junio",   "Julio",     "Agosto",
                                       "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  if (Mes < 1 || Mes > 12) return QString();
  const QString nombre = QString::fromLatin1(kMeses[Mes - 1]);
  return Mayusculas ? nombre.toUpper() : nombre;
}

QString NombreMesIdioma(int Mes, bool Mayusculas, int Idioma) {
  static const char16_t* const kMeses[5][12] = {
      {u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio", u"julio", u"agosto",
       u"septiembre", u"octubre", u"noviembre", u"diciembre"},
      {u"gener", u"febrer", u"març", u"abril", u"maig", u"juny", u"juliol", u"agost", u"setembre",
       u"octubre", u"novembre", u"desembre"},
      {u"xaneiro", u"febreiro", u"marzo", u"abril", u"maio", u"xuño", u"xullo", u"agosto",
       u"setembro", u"outubro", u"novembro", u"decembro"},
      {u"urtarrila", u"otsaila", u"martxoa", u"apirila", u"maiatza", u"ekaina", u"uztaila",
       u"abuztua", u"iraila", u"urria", u"azaroa", u"abendua"},
      {u"ene", u"feb", u"mar", u"abr", u"may", u"jun", u"jul", u"ago", u"sep", u"oct", u"nov",
       u"dic"}};
  if (Mes < 1 || Mes > 12 || Idioma < 0 || Idioma > 5) return QString();
  const int tabla = Idioma <= 1 ? 0 : Idioma - 1;
  const QString nombre = QString::fromUtf16(kMeses[tabla][Mes - 1]);
  return Mayusculas ? nombre.toUpper() : nombre;
}

QString NombreDiaSemana(int Dia) {
  static const char16_t* const kDias[] = {u"Lunes",   u"Martes", u"Miércoles", u"Jueves",
                                          u"Viernes", u"Sábado", u"Domingo"};
  if (Dia < 1 || Dia > 7) return QString();
  return QString::fromUtf16(kDias[Dia - 1]);
}
