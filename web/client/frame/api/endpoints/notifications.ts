import { apiRequest } from '../request';
import { seg } from '../query';

export type NotificationKind = 'alert' | 'queue' | 'pim' | 'update';

export interface NotificationItem {
  id: string | number;
  kind?: NotificationKind | string;
  severity?: 'high' | 'medium' | 'low' | string;
  title: string;
  description?: string;
  href?: string;
}

export interface NotificationsAnswer {
  items?: NotificationItem[];
}

export const notificationEndpoints = {
  getNotifications: () => apiRequest<NotificationsAnswer>('GET', '/notifications'),
  dismissNotification: (id: string | number) => apiRequest('POST', `/notifications/dismiss/${seg(id)}`),
  clearNotifications: () => apiRequest('POST', '/notifications/clear-all'),
};
